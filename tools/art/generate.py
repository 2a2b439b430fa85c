#!/usr/bin/env python3
"""Writes every sprite of the game under assets/sprites/.

Usage: tools/art/generate.py [FAMILY ...]   (default: all families)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dragons  # noqa: E402
import worlds  # noqa: E402
import royals  # noqa: E402
import chests  # noqa: E402
import eggs  # noqa: E402
import ui  # noqa: E402
import skills  # noqa: E402
import powerups  # noqa: E402
import misc  # noqa: E402

FAMILIES = {
    "dragons": dragons.generate,
    "worlds": worlds.generate,
    "royals": royals.generate,
    "chests": chests.generate,
    "eggs": eggs.generate,
    "ui": ui.generate,
    "skills": skills.generate,
    "powerups": powerups.generate,
    "misc": misc.generate,
}


def main(argv):
    root = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "sprites"))
    wanted = argv[1:] or list(FAMILIES)
    count = 0
    for name in wanted:
        for rel, text in FAMILIES[name](root).items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            count += 1
    print(f"wrote {count} files under {root}")


if __name__ == "__main__":
    main(sys.argv)
