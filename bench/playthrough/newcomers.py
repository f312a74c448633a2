#!/usr/bin/python3
"""Plays both newcomers' first half hour on many seeds in both languages, and prints the table of docs/balance.md.

    bench/playthrough/newcomers.py --seeds 1-30 > table.md

Each run is `raxen-playthrough --player follower|impatient --minutes 32 --seed N --lang L`. A cell gives the longest
that one boss held him in the first half hour, in minutes, the stage of that boss, and his best stage at half an hour;
it is in bold when the run misses a target. The exit status is 1 when any run does.
"""

import argparse
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PLAYERS = ("follower", "impatient")
LANGUAGES = ("en", "kr")
HOLD = re.compile(r"^(\S+)\s+no boss holds him .*?(\d+\.\d) at stage (\d+)$", re.M)
BEST = re.compile(r"best stage (\d+) at half an hour")


def seed_range(text):
    first, _, last = text.partition("-")
    return range(int(first), int(last or first) + 1)


def play(binary, fights, run):
    seed, language, player = run
    command = [binary, "--player", player, "--minutes", "32", "--seed", str(seed), "--lang", language]
    if fights:
        command += ["--fights", str(Path(fights) / f"{player}-{language}-{seed}.csv")]
    done = subprocess.run(command, capture_output=True, text=True)
    out = done.stdout
    hold, best = HOLD.search(out), BEST.search(out)
    if not (hold and best):
        return run, None
    return run, {
        "hold": float(hold[2]),
        "at": int(hold[3]),
        "best": int(best[1]),
        "all": done.returncode == 0,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=seed_range, default=seed_range("1-30"), help="as 1-30")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--binary", default="build/raxen-playthrough")
    parser.add_argument("--fights", help="a folder to keep every run's boss fights in")
    parser.add_argument("--players", nargs="+", default=PLAYERS, choices=PLAYERS)
    parser.add_argument("--languages", nargs="+", default=LANGUAGES, choices=LANGUAGES)
    args = parser.parse_args()
    if args.fights:
        Path(args.fights).mkdir(parents=True, exist_ok=True)

    runs = [(seed, language, player) for seed in args.seeds for language in args.languages for player in args.players]
    with ThreadPoolExecutor(args.jobs) as pool:
        results = dict(pool.map(lambda run: play(args.binary, args.fights, run), runs))

    columns = [(player, language) for player in args.players for language in args.languages]
    print("| seed | " + " | ".join(f"{player}, {language}" for player, language in columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    for seed in args.seeds:
        cells = []
        for player, language in columns:
            result = results[(seed, language, player)]
            if result is None:
                cells.append("**did not finish**")
                continue
            cell = f"{result['hold']:.1f} at {result['at']}, {result['best']}"
            cells.append(cell if result["all"] else f"**{cell}**")
        print(f"| {seed} | " + " | ".join(cells) + " |")
    print()
    print("| player | seeds | longest hold, minutes | lowest best stage at 30 minutes | runs that miss a target |")
    print("|---|---|---|---|---|")
    seeds = f"{args.seeds.start} to {args.seeds.stop - 1}"
    for player in args.players:
        done = [results[run] for run in runs if run[2] == player and results[run]]
        missed = sum(1 for run in runs if run[2] == player and not (results[run] and results[run]["all"]))
        if done:
            print(f"| {player} | {seeds} | {max(r['hold'] for r in done):.1f} | {min(r['best'] for r in done)} | {missed} |")
    return 0 if all(result and result["all"] for result in results.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
