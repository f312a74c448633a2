/*
 * Downloads a numbered document in a background task, trying again after a wait, and raises the
 * result on the signal that belongs to its kind. Nothing is stored here, so a listener must be
 * added before the download ends.
 */
#include "online/net/ef_spec.h"

#include "engine/async/waits.h"
#include "engine/core/per_run.h"
#include "framework/format.h"
#include "online/net/net_request.h"
#include "online/net/retry.h"

namespace raxen {
namespace {

using DocumentSignal = Signal<const std::string&>;

struct DownloadSignals {
  DocumentSignal onSpec;
  DocumentSignal onLocalization;
};

// `name` is held by value for the life of the task, while `listeners` points into per-run state.
Task<> Download(std::string name, DocumentSignal* listeners) {
  ResponseGet response;
  for (int left = TryCount(true); left > 0; --left) {
    response = co_await NetRequest::Get(name, true);
    if (response.IsSuccess) break;
    co_await WaitSeconds(kRetryWaitSeconds);
  }
  // Reached after success and after the last failed try alike, so whoever waits for the document
  // also hears of a failure.
  listeners->Raise(response.Text());
}

}  // namespace

void EFSpec::SpecData(int version) { StartTask(Download(Format("spec_data_{0}.json", version), &OnSpec())); }

void EFSpec::LocalizationData(int version) {
  StartTask(Download(Format("spec_language_{0}.json", version), &OnLocalization()));
}

DocumentSignal& EFSpec::OnSpec() { return PerRun<DownloadSignals>().onSpec; }

DocumentSignal& EFSpec::OnLocalization() { return PerRun<DownloadSignals>().onLocalization; }

}  // namespace raxen
