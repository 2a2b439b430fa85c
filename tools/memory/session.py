#!/usr/bin/env python3
"""A long session in a real window, watched for memory.

The game runs under a virtual display (xvfb-run), driven line by line with the built-in player:
the pilot flies the runs and the player goes through the screens around them; between runs the
session also opens each of the home screen's other screens (the player backs out of them). The
driver's memory command is read at the moments a session is judged by, and the table printed is
the resident memory, its peak so far, the live heap and the sprite cache's pixels.

    tools/memory/session.py [--game build/release/korvalen] [--quality high low] [--frames 6000]
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

QUALITY = {"low": 0, "medium": 1, "high": 2}
SCREENS = ["StoreButton", "EggsButton", "DragonsButton", "QuestsButton", "MasteryButton", "SettingsButton"]
STEP = 30  # frames between looks at the game's state
SHOWN = 150  # frames a visited screen is shown
EVERY = 1500  # frames between notes whatever happens


class Game:
    def __init__(self, game, data, window):
        command = [game, "--drive", "--autoplay", "--fixed-step", "--seed", "7", "--data-dir", data]
        if window:
            command = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24"] + command
        else:
            command.append("--headless")
        self.data = data
        env = dict(os.environ, ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=env)

    def send(self, **command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            sys.exit("the game stopped answering")
        return json.loads(line)

    def memory(self):
        """The memory command's figures; a build without it is read from outside (no heap or art)."""
        m = self.send(cmd="memory")
        if m.get("ok"):
            return m
        status = {}
        for pid in os.listdir("/proc"):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    args = f.read().split(b"\0")
                if args[0].endswith(b"korvalen") and self.data.encode() in args:
                    with open("/proc/%s/status" % pid) as f:
                        status = dict(line.split(":", 1) for line in f)
                    break
            except (OSError, IndexError, ValueError):
                continue
        kB = lambda field: float(status.get(field, "0 kB").split()[0]) / 1024.0
        return {"rss_MB": kB("VmRSS"), "peak_MB": kB("VmHWM"), "heap_MB": float("nan"), "art_MB": float("nan")}

    def close(self):
        try:
            self.send(cmd="quit")
        except (BrokenPipeError, SystemExit):
            pass
        self.process.wait(timeout=60)


def visit_screens(game, screens, note):
    """Opens each of the home screen's other screens, looks at it a while and backs out of it."""
    frame = 0
    while screens:
        name = screens.pop(0)
        # The home screen takes a moment to be pressable after it is shown, and the pilot starts
        # a run from it as soon as it may: the press is tried on every frame.
        for _ in range(120):
            now = game.send(cmd="state")["gameState"]
            if now in ("Gameplay", "Revived"):
                return frame
            if game.send(cmd="press", path="S_Home/UIHome/" + name).get("ok"):
                break
            frame = game.send(cmd="step", frames=1)["frame"]
        else:
            continue
        frame = game.send(cmd="step", frames=SHOWN)["frame"]
        note("in " + name[: -len("Button")], frame)
        back = [b["path"] for b in game.send(cmd="buttons")["buttons"] if b["path"].endswith("BackButton")]
        if back:
            game.send(cmd="press", path=back[0])
        else:
            game.send(cmd="key", key="Escape", action="press")
        # Home again, frame by frame, so the next screen is opened before the pilot takes off.
        for _ in range(SHOWN):
            if game.send(cmd="state")["gameState"] == "Home":
                break
            frame = game.send(cmd="step", frames=1)["frame"]
    return frame


def session(game_path, quality, frames, window):
    data = tempfile.mkdtemp(prefix="korvalen-memory-")
    with open(os.path.join(data, "preferences.json"), "w") as prefs:
        json.dump({"RenderScale": QUALITY[quality]}, prefs)
    game = Game(game_path, data, window)
    rows = []

    def note(moment, frame):
        m = game.memory()
        rows.append((moment, frame, m["rss_MB"], m["peak_MB"], m["heap_MB"], m["art_MB"]))

    screens = list(SCREENS)
    state, runs, frame, home_seen = "", 0, 0, False
    while frame < frames:
        frame = max(frame, game.send(cmd="step", frames=STEP)["frame"])
        if frame % EVERY < STEP:
            note("frame %d" % frame, frame)
        now = game.send(cmd="state")["gameState"]
        if now != state:
            if now == "Home" and not home_seen:
                home_seen = True
                note("home", frame)
            if now == "Gameplay" and state not in ("Gameplay", "Revived"):
                runs += 1
            if now == "Postgame":
                note("run %d over" % runs, frame)
            if now == "Home" and screens:
                frame = visit_screens(game, screens, note)
            state = now
    note("end", frame)
    game.close()
    shutil.rmtree(data, ignore_errors=True)
    return rows, runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default="build/release/korvalen")
    parser.add_argument("--quality", nargs="+", default=["high", "low"], choices=sorted(QUALITY))
    parser.add_argument("--frames", type=int, default=6000)
    parser.add_argument("--headless", action="store_true", help="the software canvas instead of a window")
    args = parser.parse_args()
    if not args.headless and not shutil.which("xvfb-run"):
        sys.exit("xvfb-run is needed for a window (or pass --headless)")
    for quality in args.quality:
        rows, runs = session(args.game, quality, args.frames, not args.headless)
        print("%s quality, %d frames, %d runs" % (quality, args.frames, runs))
        print("  %-18s %6s %8s %8s %8s %8s" % ("moment", "frame", "rss MB", "peak MB", "heap MB", "art MB"))
        for moment, frame, rss, peak, heap, art in rows:
            print("  %-18s %6d %8.0f %8.0f %8.0f %8.0f" % (moment, frame, rss, peak, heap, art))
        print("  peak %.0f MB" % max(r[3] for r in rows))


if __name__ == "__main__":
    main()
