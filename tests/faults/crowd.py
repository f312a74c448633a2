#!/usr/bin/env python3
"""A crowd of connections to a Unix-domain socket of this machine, at a steady rate and for a bounded time, as other
programs of the player's could open them. It starts once the socket is there, ends at its time or at SIGTERM, and
prints what it did as one JSON line. SOCKET may be a pattern, of which the first socket that is there is taken.

usage: crowd.py SOCKET KIND RATE SECONDS
"""

import collections
import contextlib
import errno
import glob
import json
import signal
import socket
import sys
import time

# What each connection sends, once, before it falls silent.
KINDS = {
    "empty": b"",
    "slow": b"POST /version HTTP/1.1\r\nHost: localhost\r\n",
    "strangers": b"POST /version HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\nContent-Length: 2\r\n"
    b"\r\n{}",
}

# Connections kept open at once: the oldest is closed for each new one past these.
HELD = 512
BATCH = 200


def main():
    pattern, kind, rate, seconds = sys.argv[1], KINDS[sys.argv[2]], int(sys.argv[3]), float(sys.argv[4])
    stopped = []
    signal.signal(signal.SIGTERM, lambda *_: stopped.append(True))
    end = time.monotonic() + seconds

    path = pattern
    while not stopped and time.monotonic() < end:
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            path = next(iter(glob.glob(pattern)), pattern)
            probe.connect(path)
            break
        except OSError:
            time.sleep(0.001)
        finally:
            probe.close()

    start = time.monotonic()
    made = 0
    refused = collections.Counter()  # By the error's name: EAGAIN while the server's waiting line is full.
    held = collections.deque()
    while not stopped and (now := time.monotonic()) < end:
        due = int((now - start) * rate) - made - refused.total()
        if due <= 0:
            time.sleep(0.0002)
            continue
        for _ in range(min(due, BATCH)):
            connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM | socket.SOCK_NONBLOCK)
            try:
                connection.connect(path)
            except OSError as error:
                refused[errno.errorcode.get(error.errno, str(error.errno))] += 1
                connection.close()
                continue
            made += 1
            # The server may have closed it already.
            with contextlib.suppress(OSError):
                connection.send(kind)
            held.append(connection)
            if len(held) > HELD:
                held.popleft().close()
    seconds = time.monotonic() - start
    print(json.dumps({"made": made, "refused": refused, "seconds": seconds}), flush=True)


if __name__ == "__main__":
    main()
