/*
 * Checks that the HTTP client refuses a server whose certificate no authority has signed, and that
 * it does so before the request is sent. The test starts a local TLS server with a self-signed
 * certificate, posts to it and expects a certificate error.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "engine/http/http.h"
#include "support/engine_test.h"

namespace raxen {
namespace {

using HttpsTest = EngineTest;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Subject and issuer are the same name, and the key signs itself. The validity runs from an hour
// ago to an hour ahead, so the dates give no ground for refusal.
Certificate SelfSigned(EVP_PKEY* key) {
  Certificate certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key);
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key, EVP_sha256());
  return certificate;
}

TEST_F(HttpsTest, AServerThatNobodyVouchesForGetsNoRequest) {
  const Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const Certificate certificate = SelfSigned(key.get());
  httplib::SSLServer server(certificate.get(), key.get());
  server.Post("/login", [](const httplib::Request&, httplib::Response&) { ADD_FAILURE() << "the token was sent"; });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::jthread listener([&] { server.listen_after_bind(); });

  const auto post = Http::Send({.url = "https://127.0.0.1:" + std::to_string(port) + "/login", .body = "token"});
  Http::Finish(30);
  Http::Close();
  // The listener thread is joined when it goes out of scope, which would block for good if the
  // server still listened.
  server.stop();

  EXPECT_FALSE(post->Response().succeeded);
  EXPECT_THAT(post->Response().error, testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace raxen
