"""The eight worlds, their themes and royals. Theme ids are world id x 10 + n, except that the
Dragonite Mines' frost theme is 49 (the theme whose bushes take the second bush colour)."""

# id, key (art folder), name, hasWater, isUnderwater, spacing (start, end), closure (start, end),
# moving tiles (moveSpeed, offset) or None, maxRotation, tile weights (normal, royal, chest,
# powerUp, egg), portal curve peak, tower destruction effect, bush colours or None
WORLDS = [
    (0, "ronoka", "Ronoka Mountains", False, False, (6.0, 4.6), (3.2, 2.2), None, 3,
     (45, 30, 8, 10, 1), 6, "PS_TowerDestruction_Rock", ["#4f8a3c", "#e8f2ff"]),
    (1, "pipeland", "Pipeland", True, False, (5.8, 4.4), (3.1, 2.1), (2.4, 0.5), 0,
     (44, 28, 9, 11, 1), 6, "PS_TowerDestruction_Pipe", None),
    (2, "scales", "Scales Road", False, False, (6.0, 4.5), (3.2, 2.15), None, 2,
     (45, 31, 9, 9, 1), 6, "PS_TowerDestruction_Scale", ["#7a9a3a", "#f0e6ff"]),
    (3, "arehma", "Arehma Desert", False, False, (6.2, 4.8), (3.3, 2.3), None, 4,
     (47, 26, 11, 9, 1), 7, "PS_TowerDestruction_Sand", ["#a8a04a", "#fff4d6"]),
    (4, "dragonite", "Dragonite Mines", False, False, (5.6, 4.3), (3.0, 2.05), None, 1,
     (43, 29, 12, 10, 1), 6, "PS_TowerDestruction_Crystal", ["#3f7f6f", "#dff6ff"]),
    (5, "coral", "Coral Reef", True, True, (6.0, 4.6), (3.25, 2.25), (2.8, 0.4), 5,
     (45, 30, 9, 10, 1), 6, "PS_TowerDestruction_Coral", None),
    (6, "wind", "Wind Valley", False, False, (6.0, 4.5), (3.2, 2.2), (3.0, 0.35), 2,
     (45, 30, 8, 11, 1), 6, "PS_TowerDestruction_Wood", ["#5f9e3a", "#ffe7f0"]),
    (7, "canary", "Canary Islands", True, False, (6.1, 4.6), (3.2, 2.2), None, 3,
     (45, 30, 9, 10, 1), 6, "PS_TowerDestruction_Basalt", ["#3f8a4a", "#fff0c8"]),
]

# Per world: four themes (id, name, kind, sky top, sky horizon, sky bottom, tint, accent, cloud colour)
# kind: day, dusk, rain, night or frost.
THEMES = {
    0: [(0, "Highland Morning", "day", "#5aa9e6", "#bfe6ff", "#f6f1d8", "#6d8fb5", "#ffd166", "#ffffff"),
        (1, "Amber Peaks", "dusk", "#6a4c93", "#ff9966", "#ffd6a5", "#8a5a7a", "#ffb3c6", "#ffe0cc"),
        (2, "Mountain Drizzle", "rain", "#5c6f82", "#9aaab8", "#c9d3db", "#56677a", "#cfe8ff", "#d7dee5"),
        (3, "Starlit Ridge", "night", "#0b1533", "#23335e", "#3c4f7d", "#202c4f", "#9ad1ff", "#8090b0")],
    1: [(10, "Steam Noon", "day", "#67b7d1", "#c6ecf5", "#e8f7f2", "#5b8b80", "#7ee0b5", "#f2fff9"),
        (11, "Copper Evening", "dusk", "#7a3e65", "#e07a5f", "#f2cc8f", "#7a4a3a", "#f2cc8f", "#ffd9c4"),
        (12, "Leaky Skies", "rain", "#4f5d6b", "#8797a5", "#b7c3cc", "#4a5a55", "#a8f0d0", "#cdd6dc"),
        (13, "Gaslight Night", "night", "#101a24", "#1f3440", "#2f4b55", "#1a2b2e", "#ffd27f", "#6f8a8f")],
    2: [(20, "Market Day", "day", "#74b9ff", "#d6ecff", "#fff3d6", "#9a7b5a", "#ffcf70", "#ffffff"),
        (21, "Caravan Sunset", "dusk", "#5e3c8f", "#ff7e5f", "#feb47b", "#7a4a5a", "#ffa987", "#ffd1c1"),
        (22, "Muddy Road", "rain", "#5b6770", "#8f9aa3", "#c2c9ce", "#5d5a50", "#e6d3a3", "#d0d4d8"),
        (23, "Lantern Night", "night", "#120d2b", "#2b2156", "#473a7a", "#2a2040", "#ffc857", "#7a70a0")],
    3: [(30, "Blazing Dunes", "day", "#4aa8ff", "#bde3ff", "#ffe3a3", "#c98b4a", "#ffb347", "#fff7e6"),
        (31, "Red Horizon", "dusk", "#6d2e46", "#e26d5c", "#ffd29d", "#a0523a", "#ffcf99", "#ffd7b5"),
        (32, "Desert Storm", "rain", "#5a5550", "#9a8f82", "#cbbfa8", "#7a6a55", "#ffe0a3", "#d8cfc0"),
        (33, "Oasis Night", "night", "#0d1030", "#24285c", "#3d3f7a", "#2a2a4a", "#ffe08a", "#8088b0")],
    4: [(40, "Glittering Halls", "day", "#3d5a80", "#98c1d9", "#e0fbfc", "#4a6a80", "#9bf6ff", "#e0f7ff"),
        (41, "Dripping Caverns", "rain", "#2f3e46", "#52796f", "#84a98c", "#3a4f4a", "#b8f2e6", "#b8c8c4"),
        (42, "Deep Shaft", "night", "#0a0a14", "#1b1b3a", "#2e2e5c", "#141428", "#c77dff", "#5a5a80"),
        (49, "Frost Vein", "frost", "#9ec9e8", "#e3f2ff", "#ffffff", "#8fb3cc", "#ffffff", "#f4fbff")],
    5: [(50, "Sunlit Shallows", "day", "#00a6c0", "#48cae4", "#ade8f4", "#0f7f8f", "#ffd6e0", "#e0fbff"),
        (51, "Twilight Lagoon", "dusk", "#3a0ca3", "#7209b7", "#f72585", "#5a2a7a", "#ffb3e6", "#ffd6f0"),
        (52, "Surface Storm", "rain", "#33506b", "#4f7c94", "#7fa8bd", "#2f5060", "#bde0fe", "#b8ccd8"),
        (53, "Glowing Depths", "night", "#001219", "#003a4a", "#005f73", "#002a33", "#94d2bd", "#4a7a80")],
    6: [(60, "Breezy Fields", "day", "#6ec1ff", "#cfeaff", "#f1ffe0", "#6f9a5a", "#ffe66d", "#ffffff"),
        (61, "Golden Harvest", "dusk", "#7b4397", "#f9a03f", "#ffd38a", "#8a6a3a", "#ffd38a", "#ffe5c2"),
        (62, "Gusty Showers", "rain", "#566573", "#8a9ba8", "#c0ccd4", "#55675a", "#c8f7c5", "#d3dbe0"),
        (63, "Firefly Night", "night", "#0f1a2e", "#233a5e", "#355c7d", "#1f2f40", "#f9f871", "#7088a8")],
    7: [(70, "Island Sun", "day", "#3fa7f5", "#a8dcff", "#fff1c9", "#4a7a6a", "#ff9f68", "#ffffff"),
        (71, "Volcano Glow", "dusk", "#4a1942", "#c0392b", "#f39c12", "#6a2a2a", "#ffb26b", "#ffccaa"),
        (72, "Tropical Rain", "rain", "#4d6a6d", "#7f9c96", "#b5c9c3", "#44605a", "#c7f9cc", "#cfdcd8"),
        (73, "Ember Night", "night", "#140d1f", "#341c3d", "#5a2a4a", "#2a1a2a", "#ff7b54", "#80607a")],
}

# Two royals per world: (name, behaviour, canSleep, hasExtraAtrezzo)
ROYALS = {
    0: [("Pebble Prince", "Static", True, False), ("Goat Baron", "Panic", False, False)],
    1: [("Valve Duke", "Vertical", False, False), ("Rust Knight", "Panic", True, False)],
    2: [("Toll Keeper", "Static", True, True), ("Scale Squire", "Panic", False, False)],
    3: [("Dune Sultan", "Static", False, True), ("Sand Jester", "Vertical", True, False)],
    4: [("Crystal Count", "Static", True, False), ("Lantern Miner", "Panic", False, True)],
    5: [("Shell Marquis", "Vertical", True, False), ("Urchin Earl", "Static", False, False)],
    6: [("Kite Lord", "Vertical", False, False), ("Mill Baroness", "Static", True, True)],
    7: [("Parrot Regent", "Panic", True, False), ("Lava Viscount", "Static", False, False)],
}
