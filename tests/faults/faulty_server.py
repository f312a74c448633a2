"""The game's four servers on loopback ports, with one route that can be made to fail."""

import contextlib
import http.server
import json
import socket
import threading

TOKEN = "bearer-token-that-no-log-may-show"

# The routes of each server, in the order in which a start asks for them.
HOSTS = {"game": ["version", "login", "load", "save"], "content": ["tables", "texts"], "auth": ["auth"],
         "events": ["event"]}
PATHS = {"/version": "version", "/auth/login": "login", "/data/getUserData": "load", "/data/setUserData": "save",
         "/spec_data_": "tables", "/spec_language_": "texts", "/auth": "auth", "/index.php": "event"}

# Whole answers with status 200 that make no sense, from the sound one.
MALFORMED = {
    "empty": lambda body: b"",
    "not JSON": lambda body: b"<html>\xff\xfe Please log in to this network",
    "half the JSON": lambda body: body[: len(body) // 2],
    "wrong shape": lambda body: b'{"data":7,"spec_data":7,"Localize":7,"Tutorial":7}',
    "bottomless": lambda body: b'{"data":{"status":%s,"uid":%s,"serverTimestamp":%s},"spec_data":{"SpecEXP":%s}}'
    % ((b"[" * 50_000 + b"]" * 50_000,) * 4),
}
FAULTS = ["refused", "hanging", "dropped", "500", "oversized", *MALFORMED]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        request = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        route = next(route for path, route in PATHS.items() if self.path.startswith(path))
        fault, body = self.server.owner.serve(route, json.loads(request or "null"))
        with contextlib.suppress(OSError):  # The game may hang up first.
            self.answer(fault, body)

    do_GET = do_POST

    def answer(self, fault, body):
        if fault == "hanging":
            self.rfile.read()
            return
        if fault == "oversized":
            body += b" " * (33 << 20)
        body = MALFORMED.get(fault, bytes)(body)
        self.send_response(500 if fault == "500" else 200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body[: len(body) // 2] if fault == "dropped" else body)

    def log_message(self, *_):
        pass


class Host(http.server.ThreadingHTTPServer):
    """One port, which stays ours while it refuses connections."""

    allow_reuse_port = True
    request_queue_size = 64

    def __init__(self, owner):
        self.owner = owner
        self._claim = socket.socket()
        self._claim.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEPORT, 1)
        self._claim.bind(("127.0.0.1", 0))
        self.url = "http://{}:{}".format(*self._claim.getsockname())
        self._thread = None
        self.set_listening(True)

    def set_listening(self, listens):
        if listens and not self._thread:
            super().__init__(self._claim.getsockname(), Handler)
            self._thread = threading.Thread(target=self.serve_forever, args=(0.05,), daemon=True)
            self._thread.start()
        elif not listens and self._thread:
            self.shutdown()
            self.socket.close()
            self._thread = None

    def close(self):
        self.set_listening(False)
        self._claim.close()


class FaultyServer:
    def __init__(self, build):
        self._content = build / "content"
        self._hosts = {name: Host(self) for name in HOSTS}
        self._lock = threading.RLock()
        self._route = self._fault = None
        self._strikes_left = 0
        self.strikes = 0
        self.now = 0
        self.document_number = 1
        self.parts = {}

    def close(self):
        for host in self._hosts.values():
            host.close()

    def write_settings(self, data, time_out):
        url = {name: host.url for name, host in self._hosts.items()}
        files = {
            "EFNetwork": {"devServerURL": url["game"], "productionServerURL": url["game"], "timeOut": time_out,
                          "devCdnURL": url["content"], "productionCdnURL": url["content"]},
            "HarbinoxAuth": {"_token": "app", "_enableServerAuth": True, "_urlDev": url["auth"],
                             "_urlProduction": url["auth"]},
            "HbxEvent": {"URL": url["events"]},
        }
        (data / "settings").mkdir(exist_ok=True)
        for name, members in files.items():
            (data / "settings" / f"{name}.json").write_text(json.dumps(members))

    def fail(self, route, fault, times, is_next=False):
        """A refusal lasts until `heal`. It begins once the route before is served, or at once if `route` is next."""
        with self._lock:
            self._route, self._fault, self._strikes_left = route, fault, times
            self._refuse_if_next(None if is_next else "start")

    def heal(self):
        with self._lock:
            self._route = self._fault = None
            for host in self._hosts.values():
                host.set_listening(True)

    def _refuse_if_next(self, served):
        for name, routes in HOSTS.items():
            if self._fault == "refused" and self._route in routes:
                asked = [route for route in routes if route != "load" or self.parts]  # A new player loads nothing.
                if served in (None, ["start", *asked][asked.index(self._route)]):
                    self._hosts[name].set_listening(False)
                    self.strikes += 1

    def serve(self, route, request):
        """The fault to play, if any, and the sound answer. A save is stored even if its answer then fails."""
        with self._lock:
            self._refuse_if_next(route)
            strikes = route == self._route and self._fault != "refused" and self._strikes_left > 0
            self._strikes_left -= strikes
            self.strikes += strikes
            return self._fault if strikes else None, self._body(route, request)

    def _body(self, route, request):
        if route in HOSTS["content"]:
            numbers = json.loads((self._content / "versions.json").read_text())
            name = "spec_data_{spec}.json" if route == "tables" else "spec_language_{language}.json"
            return (self._content / name.format(**numbers)).read_bytes()
        return json.dumps({"code": 200, "msg": 0, "data": self._data(route, request)}).encode()

    def _data(self, route, request):
        if route == "version":
            return {"status": 0, "app_version": 100, "spec_version": self.document_number,
                    "language_version": self.document_number, "isBannedMsg": "", "isBannedExpired": 0}
        if route == "login":
            return {"uid": 7, "nickname": "", "isNew": int(not self.parts), "isBanned": 0, "token": TOKEN,
                    "serverTimestamp": self.now, "created": self.now, "save_duration": 0}
        if route == "load":
            return list(self.parts.values())
        if route == "save":
            self.parts.update({part["category"]: {**part, "timestamp": self.now} for part in request["datas"]})
            stamps = [{"category": part["category"], "timestamp": self.now} for part in request["datas"]]
            return {"serverTimestamp": self.now, "userData": stamps}
        return {"app_id": 1, "jwt": TOKEN, "spec_option": []}
