#!/usr/bin/env python3
"""Writes the game's content JSON (content/*.json and content/localization/*.json) from the tables
in this folder. Run from anywhere: python3 tools/content/generate.py"""

import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content")

from dragons import DRAGONS  # noqa: E402
from skills import SKILLS  # noqa: E402
from texts import EGG_NAMES, QUESTS, UI  # noqa: E402
from worlds import ROYALS, THEMES, WORLDS  # noqa: E402

TYPES = ["Western", "Leviathan", "Feathered", "Eastern", "Mountain", "Fairy", "Cosmic"]
RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"]
en, es = {}, {}


def text(key, english, spanish):
    en[key] = english
    es[key] = spanish
    return key


# ---------------------------------------------------------------------------------------- output
def dump(value, indent=0):
    """JSON with one field per line but short lists of plain values on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        if len(flat) <= 90 and not any(isinstance(v, dict) for v in value.values()):
            return flat
        items = [f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
        if len(flat) <= 100 and not any(isinstance(v, dict) for v in value):
            return flat
        items = [f"{pad}  {dump(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, float):
        return repr(round(value, 5))
    return json.dumps(value, ensure_ascii=False)


def write(name, value):
    path = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(value) + "\n")


def jitter(seed, span):
    """A fixed pseudo-random offset in [-span, span] for record `seed` (stable between runs)."""
    x = math.sin(seed * 12.9898 + 78.233) * 43758.5453
    return (x - math.floor(x)) * 2 * span - span


# ----------------------------------------------------------------------------------------- skills
def skills():
    out = []
    for (sid, cond, active, prim, sec, cooldown, flags, name_en, name_es, desc_en, desc_es) in SKILLS:
        rec = {
            "id": sid, "name": name_en, "description": desc_en,
            "localizedName": text(f"S_SKILLS.SKILL_{sid}_NAME", name_en, name_es),
            "localizedDescription": text(f"S_SKILLS.SKILL_{sid}_DESCRIPTION", desc_en, desc_es),
        }
        if prim[2] or prim[3]:
            rec.update({"hasPrimaryValueModifiers": True, "prefixValuePrimary": prim[2], "suffixValuePrimary": prim[3]})
        rec.update({"minValuePrimary": prim[0], "maxValuePrimary": prim[1]})
        if sec:
            if sec[2] or sec[3]:
                rec.update({"hasSecondaryValueModifiers": True, "prefixValueSecondary": sec[2],
                            "suffixValueSecondary": sec[3]})
            rec.update({"minValueSecondary": sec[0], "maxValueSecondary": sec[1]})
        if active:
            rec.update({"isActive": True, "minValueCooldown": cooldown[0], "maxValueCooldown": cooldown[1]})
        rec["activateCondition"] = cond
        rec["icon"] = f"skills/skill_{sid}.svg"
        rec["isProgrammed"] = True
        for flag in flags:
            rec["increase" + flag[0].upper() + flag[1:] + "AppearenceChance"] = True
        out.append(rec)
    return out


# ---------------------------------------------------------------------------------------- dragons
WINGED = {"Western": True, "Leviathan": False, "Feathered": True, "Eastern": False, "Mountain": True,
          "Fairy": True, "Cosmic": True}
BASE_SPEED = {"Western": 3.0, "Leviathan": 2.85, "Feathered": 3.3, "Eastern": 3.05, "Mountain": 2.7,
              "Fairy": 3.15, "Cosmic": 3.2}
BASE_GRAVITY = {"Western": 9.8, "Leviathan": 9.6, "Feathered": 9.5, "Eastern": 9.4, "Mountain": 10.6,
                "Fairy": 8.9, "Cosmic": 9.2}
NOSE_UP = {"Western": 45, "Leviathan": 35, "Feathered": 52, "Eastern": 32, "Mountain": 38, "Fairy": 56, "Cosmic": 46}
TAILS = {"Western": ["Demon", "Reptile", "Imp", "Lion", "Scorpion"], "Leviathan": ["Leviathan", "Whale", "Slim"],
         "Feathered": ["Kite", "Plane", "Balanced"], "Eastern": ["Slim", "Chameleos", "Rattlesnake"],
         "Mountain": ["Armadillo", "Lion", "Reptile"], "Fairy": ["Imp", "Kite", "Slim"],
         "Cosmic": ["Plane", "Chameleos", "Scorpion"]}
SIZES = ["Tiny", "Short", "Medium", "Large", "Massive"]
SIZE_BY_RARITY = {"Common": 1, "Uncommon": 2, "Rare": 2, "Epic": 3, "Legendary": 3, "Mythic": 4}
SIZE_SHIFT = {"Fairy": -1, "Mountain": 1, "Leviathan": 1}
NO_TILT = {35, 43}  # two move-to-touch dragons that glide level


def dragons():
    out = []
    per_type = {t: 0 for t in TYPES}
    for did in sorted(DRAGONS):
        dtype, rarity, control, name, primary, secondary, desc_en, desc_es = DRAGONS[did]
        k = per_type[dtype]
        per_type[dtype] += 1
        variant = k % 3 + 1
        sprite = f"dragons/{dtype.lower()}_{variant}"
        keys = {"#ff00ff": primary, "#00ffff": secondary}
        if control in ("GoToTap", "Follow"):
            vertical = 5.2 + jitter(did + 100, 0.6)  # moves to the finger in 1 - v/10 s
        elif control in ("Hold", "RHold"):
            vertical = 5.0 + jitter(did + 100, 0.3)
        else:
            vertical = 5.0 + (0.35 if dtype == "Mountain" else 0) + jitter(did + 100, 0.3)
        size = max(0, min(4, SIZE_BY_RARITY[rarity] + SIZE_SHIFT.get(dtype, 0)))
        rec = {
            "id": did, "name": name, "type": dtype, "rarity": rarity, "controlType": control,
            "horizontalSpeed": round(BASE_SPEED[dtype] + jitter(did, 0.15), 2),
            "verticalSpeed": round(vertical, 2),
            "gravity": round(BASE_GRAVITY[dtype] + jitter(did + 200, 0.3), 2),
        }
        if did in NO_TILT:
            rec["canRotate"] = False
        rec.update({
            "qForward": {"euler": [0, 0, NOSE_UP[dtype] + round(jitter(did + 300, 4))]},
            "qDown": {"euler": [0, 0, -90]},
            "description": desc_en,
            "localizedDescription": text(f"S_DRAGONS.DRAGON_{did}_DESCRIPTION", desc_en, desc_es),
            "dragonUp": {"path": sprite + "_up.svg", "keys": keys},
            "dragonDown": {"path": sprite + "_down.svg", "keys": keys},
            "isWinged": WINGED[dtype],
            "primaryColor": primary, "secondaryColor": secondary,
            "tailPosition": [-1.15, -0.05, 0.1],
            "tailType": TAILS[dtype][k % len(TAILS[dtype])],
            "tailColor": {"colorKeys": [[0, primary], [1, secondary]], "alphaKeys": [[0, 0.9], [1, 0]]},
            "tailSize": SIZES[size],
            "tailMinVertexDistance": 0.1,
            "skill": did,
            "skillColor": secondary,
        })
        out.append(rec)
    return out


# ------------------------------------------------------------------------------------------- eggs
EGG_HOURS = [1, 2, 3, 5, 8, 12] + [4] * 7
EGG_SCALE = [0.94, 0.97, 1.0, 1.03, 1.06, 1.1] + [1.0] * 7
EGG_RIM = ["#e8e8e8", "#6fe08a", "#5fd8ff", "#e070ff", "#ffd84a", "#ff5a5a",
           "#ff7a4a", "#4ab8ff", "#ffd24a", "#ff4a6a", "#c8a070", "#ff9ae0", "#9a7aff"]


def eggs():
    out = []
    for i, (name_en, _) in enumerate(EGG_NAMES):
        eid = i + 1
        s = EGG_SCALE[i]
        out.append({
            "id": eid, "sortId": eid * 10, "name": name_en, "incubationTime": EGG_HOURS[i],
            "shopIcon": f"eggs/egg_{eid}_icon.svg",
            "rarityPool": RARITIES[i] if i < 6 else "All",
            "typePool": "All" if i < 6 else TYPES[i - 6],
            "material": {"shader": "Egg", "floats": {"BreakingLevel": 0, "_Gloss": round(0.3 + 0.1 * (i % 6), 2)},
                         "colors": {"_RimColor": EGG_RIM[i]},
                         "textures": {"_MainTex": f"eggs/egg_{eid}_texture.svg"}},
            "eggScale": [s, round(s * 1.02, 3), s],
        })
    return out


# --------------------------------------------------------------------------------------- power-ups
# id, name, description, chance, primary, secondary, dramatic, duration, radius, power
POWER_UPS = [
    (1, "Dragon Heart", "Saves the dragon from one crash, then bursts and clears the towers around it.",
     14, "#ff4d6d", "#ffc2d1", "#ff4d6d"),
    (2, "Giant Mushroom", "The dragon grows huge and breaks the towers it hits.", 9, "#e63946", "#f1faee", "#e63946"),
    (3, "Fairy Dust", "The dragon shrinks to a speck and slips through narrow gaps.", 8, "#f9c6ff", "#fff6a9", "#d67bff"),
    (4, "Dragon Senses", "The view opens wide to see the towers far ahead.", 10, "#4cc9f0", "#caf0f8", "#4361ee"),
    (5, "Dragon Chilli", "The dragon breathes fire that burns the towers ahead.", 10, "#ff7b00", "#ffd000", "#ff5400"),
    (6, "Thunder Cloud", "The dragon becomes a bolt of lightning that tears through towers and ends in a blast.",
     6, "#ffe066", "#4d5bff", "#3a0ca3"),
    (7, "Sands of Time", "Time slows down around the dragon.", 8, "#e9c46a", "#f4a261", "#b08968"),
    (8, "Cosmic Stars", "Shooting stars rain around the dragon and break what they hit.", 6, "#7b2cbf", "#ffd6ff", "#240046"),
    (9, "Lucky Charm", "Chests and eggs turn up on almost every tower.", 8, "#52b788", "#d8f3dc", "#2d6a4f"),
    (10, "Curved Spoon", "Towers bend apart as the dragon comes near.", 10, "#adb5bd", "#f8f9fa", "#6c757d"),
    (11, "Frozen Dragon", "The dragon freezes over and flies slow and steady.", 5, "#a2d2ff", "#ffffff", "#5fa8d3"),
    (12, "Ghost Dragon", "The dragon turns into a ghost and glides through towers.", 5, "#cdb4db", "#ffffff", "#5a189a"),
]
POWER_UP_DETAIL = {  # duration, radius, power, extras
    1: (0, 0, 5, {"isPassive": True, "givesExtraLife": True}),
    2: (8, 0, 5, {"givesExtraShield": True}),
    3: (8, 0, 5, {}),
    4: (10, 0, 5, {"newCameraOrthographicSize": 7.5}),
    5: (6, 0, 5, {}),
    6: (5, 0, 4, {"givesExtraShield": True}),
    7: (6, 0, 5, {"newTimeScale": 0.6}),
    8: (8, 0, 5, {}),
    9: (12, 0, 5, {}),
    10: (10, 6, 2, {}),
    11: (6, 0, 3, {}),
    12: (6, 0, 5, {"givesExtraShield": True}),
}


def power_ups():
    out = []
    for pid, name, desc, chance, primary, secondary, dramatic in POWER_UPS:
        duration, radius, power, extras = POWER_UP_DETAIL[pid]
        rec = {"id": pid, "name": name, "description": desc, "chance": chance,
               "sprite": f"powerups/powerup_{pid}.svg", "primaryColor": primary, "secondaryColor": secondary,
               "dramaticBackgroundColor": dramatic + "99", "isActive": not extras.get("isPassive", False)}
        rec.update({k: v for k, v in extras.items() if k == "isPassive"})
        rec.update({"duration": duration, "radius": radius, "power": power, "ticks": duration})
        rec.update({k: v for k, v in extras.items() if k not in ("isPassive",)})
        rec.update({"powerUpPickUpSound": "PowerUpGrabHeart" if pid == 1 else "PowerUpGrab",
                    "powerUpActiveSound": "PowerUpHum", "powerUpDestroySound": "PowerUpShatter",
                    "powerUpPickupParticles": "PS_PowerUpPickup"})
        out.append(rec)
    return out


# ------------------------------------------------------------------------------------------ sounds
def sounds():
    table = [
        ("UI", ["Click", "Cancel", "Error", "Popup", "Success_1", "Success_2", "Win", "Transaction",
                "ScoreCounter", "Timer", "Heart"]),
        ("Sound", ["Bounce", "Score", "Pickup", "CrownPop", "ShinyCrack", "TowerDemolition", "DimensionalRift",
                   "ChestWoodBreak", "ChestMetalBreak", "ChestGoldBreak", "ChestRuneBreak", "PowerUpPickup",
                   "PowerUpExpired", "PowerUpHeartNova", "BreathFire", "ThunderCloudExplosion", "RonokaMageMagic",
                   "EggCrack", "EggOpening", "EggOpened", "RoyalSquish", "RoyalSplash", "PowerUpGrab",
                   "PowerUpGrabHeart", "PowerUpShatter"]),
        ("Ambience", ["PowerUpHum"]),
        ("Ducking", ["ShinyWin"]),
        ("Player", ["DragonWingFlap", "DragonBite", "DragonDeath"]),
    ]
    variants = {"Pickup": 2, "TowerDemolition": 2, "EggCrack": 3, "RoyalSquish": 2, "DragonWingFlap": 3,
                "DragonBite": 2}
    out = []
    for kind, names in table:
        for name in names:
            synth = re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower().replace("__", "_")
            n = variants.get(name, 1)
            clips = [synth] if n == 1 else [f"{synth}_{i}" for i in range(1, n + 1)]
            out.append({"name": name, "clips": clips, "type": kind})
    out.append({"name": "PowerUpTheme", "clips": ["music_powerup"], "type": "BGM"})
    out.append({"name": "AC_Theme_Store", "clips": ["music_store"], "type": "BGM"})
    for w in WORLDS:
        out.append({"name": f"AC_Theme_{w[1].capitalize()}", "clips": [f"music_{w[1]}"], "type": "BGM"})
    return out


# ----------------------------------------------------------------------------------------- effects
def effects():
    def fx(name, preset, sprite, primary, secondary, count=24, duration=1.0, radius=1.5, pool=3, looping=False):
        return {"name": name, "poolSize": pool, "looping": looping, "preset": preset, "sprite": sprite,
                "count": count, "duration": duration, "radius": radius, "primaryColor": primary,
                "secondaryColor": secondary}
    out = [
        fx("PS_HeartNovaExplosion", "nova", "misc/spark.svg", "#ff4d6d", "#ffc2d1", 60, 1.2, 7.5, 2),
        fx("PS_NovaExplosion", "nova", "misc/star.svg", "#ffffff", "#9d4edd", 80, 1.4, 25, 2),
        fx("PS_ThunderCloudExplosion", "nova", "misc/spark.svg", "#ffe066", "#4d5bff", 80, 1.2, 25, 2),
        fx("PS_MisteryEggExplosion", "sparkle", "misc/star.svg", "#ffd166", "#ffffff", 30, 1.0, 1.5, 3),
        fx("PS_ScoreFlag_Red", "debris", "misc/spark.svg", "#ff595e", "#ffffff", 30, 1.0, 2.0, 2),
        fx("PS_ScoreFlag_Blue", "debris", "misc/spark.svg", "#1982c4", "#ffffff", 30, 1.0, 2.0, 2),
        fx("PS_RoyalPoof", "burst", "misc/mist.svg", "#ffffff", "#ffe8a3", 16, 0.6, 1.0, 4),
        fx("PS_RoyalBubbles", "splash", "misc/bubble.svg", "#caf0f8", "#ffffff", 18, 0.8, 1.0, 4),
        fx("PS_ChestBreak_Wooden", "debris", "misc/spark.svg", "#a0522d", "#ffd166", 24, 0.9, 1.5, 3),
        fx("PS_ChestBreak_Iron", "debris", "misc/spark.svg", "#8d99ae", "#ffd166", 28, 0.9, 1.6, 3),
        fx("PS_ChestBreak_Golden", "sparkle", "misc/crown.svg", "#ffd60a", "#fff3b0", 32, 1.0, 1.8, 3),
        fx("PS_ChestBreak_Runic", "sparkle", "misc/star.svg", "#4cc9f0", "#b5179e", 40, 1.2, 2.0, 2),
        fx("PS_PowerUpPickup", "burst", "misc/star.svg", "#ffffff", "#ffd166", 20, 0.7, 1.2, 3),
        fx("PS_CrownPop", "burst", "misc/spark.svg", "#ffd94d", "#ffffcc", 18, 0.5, 0.8, 4),
    ]
    colours = {"rock": ("#8d8d8d", "#5a5a5a"), "pipe": ("#6a994e", "#a7c957"), "scale": ("#b08968", "#7f5539"),
               "sand": ("#e9c46a", "#f4a261"), "crystal": ("#9bf6ff", "#bdb2ff"), "coral": ("#ff8fa3", "#ffb3c1"),
               "wood": ("#a68a64", "#7f5539"), "basalt": ("#3d3d3d", "#ff7b00")}
    for w in WORLDS:
        kind = w[11].split("_")[-1].lower()
        a, b = colours[kind]
        out.append(fx(w[11], "debris", "misc/spark.svg", a, b, 36, 1.1, 2.5, 3))
    return out


# -------------------------------------------------------------------------------------- loot
def chests():
    rows = [(0, "Wooden Chest", "wooden", 60, [2, 5], 0, ["ChestWoodBreak"], False),
            (1, "Iron Chest", "iron", 25, [5, 10], 2, ["ChestMetalBreak"], False),
            (2, "Golden Chest", "golden", 12, [10, 20], 5, ["ChestGoldBreak", "CrownPop"], False),
            (3, "Runic Chest", "runic", 3, [20, 40], 10, ["ChestRuneBreak", "CrownPop"], True)]
    return [{"id": cid, "name": name, "chance": chance, "crowns": crowns, "randomEggChance": egg,
             "sprite": f"chests/chest_{key}.svg", "explosionAudioClips": clips, "hasExtraRunes": runes,
             "brokenChestParticles": f"PS_ChestBreak_{key.capitalize()}"}
            for cid, name, key, chance, crowns, egg, clips, runes in rows]


def royals():
    out = []
    for w in WORLDS:
        wid, key = w[0], w[1]
        for n, (name, behaviour, sleeps, atrezzo) in enumerate(ROYALS[wid]):
            rid = wid * 2 + n + 1
            rec = {"id": rid, "name": name, "idle": f"royals/{key}_{n + 1}_open.svg",
                   "idle2": f"royals/{key}_{n + 1}_closed.svg",
                   "deathParticles": "PS_RoyalBubbles" if w[4] else "PS_RoyalPoof",
                   "transformOffset": [0, 0.3, 0], "transformScale": [0.55, 0.55, 1],
                   "offset": [0, 0.3], "size": [0.6, 0.6], "canSleep": sleeps, "hasExtraAtrezzo": atrezzo}
            if atrezzo:
                rec["extraAtrezzoOffset"] = [0.32, 0.55]
            rec.update({"behaviour": behaviour,
                        "deathAudioClips": ["RoyalSquish", "RoyalSplash"] if w[4] else ["RoyalSquish"],
                        "layer": 5})
            out.append(rec)
    return out


# ------------------------------------------------------------------------------------------ worlds
def themes():
    out = []
    for w in WORLDS:
        wid, key = w[0], w[1]
        for tid, name, kind, top, horizon, bottom, tint, accent, cloud in THEMES[wid]:
            night, rain, frost = kind == "night", kind == "rain", kind == "frost"
            rec = {"worldId": wid, "id": tid, "name": name,
                   "portrait": {"path": f"worlds/{key}/portrait.svg", "keys": {"#ff00ff": tint}},
                   "isNight": night, "hasStars": night or kind == "dusk", "hasMist": rain or frost or key == "coral",
                   "hasHighLevelClouds": kind in ("day", "frost"),
                   "cloudDensity": 6.0 if rain else 2.5 if night else 3.5,
                   "windForce": 1.8 if rain or key == "wind" else 1.0, "hasRain": rain,
                   "UIAccentColor": accent,
                   "skyMaterial": {"shader": "SkyGradient", "floats": {"_Exponent": 1.4 if night else 1.0},
                                   "colors": {"_TopColor": top, "_HorizonColor": horizon, "_BottomColor": bottom}},
                   "cloudColor": cloud}
            layers = [{"sprite": {"path": f"sky/{key}_backdrop.svg", "keys": {"#ff00ff": tint}}, "scrollSpeed": 0.15,
                       "height": 0.0},
                      {"sprite": {"path": f"worlds/{key}/scenery.svg", "keys": {"#ff00ff": tint}}, "scrollSpeed": 0.4,
                       "height": 0.0, "alpha": 0.9}]
            if key == "coral":
                layers.append({"sprite": "misc/bubble.svg", "vertical": True, "scrollSpeed": 0.3, "alpha": 0.35})
            env = {"layers": layers}
            if key == "arehma" and kind in ("day", "dusk"):
                env["sandstorm"] = {"apparitionInterval": [25, 45], "durationInterval": [7, 12]}
            rec["environmentPrefab"] = env
            out.append(rec)
    return out


def worlds():
    out = []
    for (wid, key, name, water, under, spacing, closure, moving, tilt, weights, portal, destruction, bushes) in WORLDS:
        normal, royal, chest, power, egg = weights
        tile = {"bottomTowerSprite": f"worlds/{key}/tower_bottom.svg", "topTowerSprite": f"worlds/{key}/tower_top.svg",
                "platformSprite": f"worlds/{key}/platform.svg", "towerSize": [1.6, 9.6], "colliderSize": [1.3, 9.4]}
        if moving:
            tile.update({"canMove": True, "moveSpeed": moving[0], "offset": moving[1], "easeType": "InOutQuad"})
        tile.update({
            "maxRotation": tilt,
            "tileChances": {"normalChance": normal, "royalChance": royal, "chestChance": chest,
                            "powerUpChance": power, "eggChance": egg,
                            "portalChanceCurve": [[0, 0], [0.1, 1], [0.3, round(portal * 0.5)], [1, portal]]},
            "royalDisplayBottomPosition": [0, 0.35, 0], "royalDisplayBottomScale": [1, 1, 1],
            "chestDisplayBottomPosition": [0, 0.38, 0], "chestDisplayBottomScale": [0.9, 0.9, 1],
            "eggDisplayBottomPosition": [0, 0.42, 0], "eggDisplayBottomScale": [0.8, 0.8, 1],
            "powerUpDisplayPosition": [0, 0, 0], "portalPosition": [0, 0, 0], "scorePointX": 0.0,
            "chests": [0, 1, 2, 3],
        })
        if bushes:
            tile["bushColors"] = bushes
        out.append({
            "id": wid, "name": name, "portrait": f"worlds/{key}/portrait.svg",
            "royals": [wid * 2 + 1, wid * 2 + 2], "towerDestructionParticles": destruction,
            # Spacing eases from roomy to tight over the first towers; the gap closes likewise.
            "spacingCurve": [[0, spacing[0]], [0.5, round((spacing[0] + spacing[1]) / 2 - 0.1, 2)], [1, spacing[1]]],
            "closureCurve": [[0, closure[0]], [0.4, round(closure[0] - (closure[0] - closure[1]) * 0.55, 2)],
                             [1, closure[1]]],
            "tile": tile, "audioClip": f"AC_Theme_{key.capitalize()}", "hasWater": water, "isUnderwater": under,
        })
    return out


# -------------------------------------------------------------------------------------------- meta
def quests():
    return [{"id": qid, "localizedDescription": text(f"S_QUESTS.QUEST_{qid}_DESCRIPTION", d_en, d_es),
             "type": qtype, "icon": icon, "objectivesByDifficulty": objectives}
            for qid, qtype, objectives, icon, d_en, d_es in QUESTS]


def progress_tree():
    # (threshold, reward, quantity, rank card)
    rows = [(0, "Crowns", 0, None), (10, "Crowns", 20, None), (25, "CommonEgg", 0, None), (50, "Crowns", 40, None),
            (75, "MisteryEgg", 0, None), (100, "RacialEgg", 0, "Bronze"), (150, "Crowns", 60, None),
            (220, "UncommonEgg", 0, None), (300, "MisteryEgg", 0, None), (400, "Crowns", 100, None),
            (500, "RareEgg", 0, "Silver"), (650, "Crowns", 120, None), (800, "RacialEgg", 0, None),
            (1000, "MisteryEgg", 0, None), (1250, "Crowns", 150, None), (1500, "EpicEgg", 0, "Gold"),
            (1800, "Crowns", 200, None), (2100, "RacialEgg", 0, None), (2500, "MisteryEgg", 0, None),
            (3000, "LegendaryEgg", 0, "Platinum"), (3500, "Crowns", 250, None), (4000, "RareEgg", 0, None),
            (4600, "RacialEgg", 0, None), (5300, "Crowns", 300, None), (6000, "EpicEgg", 0, "Diamond"),
            (6800, "MisteryEgg", 0, None), (7600, "Crowns", 400, None), (8400, "LegendaryEgg", 0, None),
            (9200, "RacialEgg", 0, None), (10000, "MythicEgg", 0, "Master"), (12000, "Crowns", 1000, None)]
    entries = []
    for progress, reward, quantity, rank in rows:
        e = {"progress": progress, "rewardType": reward, "quantity": quantity}
        if rank:
            e["rank"] = rank
        entries.append(e)
    return {"TableListWithIndexLabels": entries}


def main():
    write("skills.json", skills())
    write("dragons.json", dragons())
    write("eggs.json", eggs())
    write("powerups.json", power_ups())
    write("crowns_packs.json", [{"shopIcon": "misc/crown.svg", "amount": a} for a in (200, 500, 1200, 2500, 6000, 15000)])
    write("nests.json", [{"id": i} for i in range(10)])
    write("audio_clips.json", sounds())
    write("effects.json", effects())
    write("chests.json", chests())
    write("royals.json", royals())
    write("themes.json", themes())
    write("worlds.json", worlds())
    write("quests.json", quests())
    write("progress_tree.json", progress_tree())
    write("daily_eggs.json", [2, 3, 4, 7, 8, 9, 10, 11, 12, 13])
    for key, (english, spanish) in UI.items():
        text(key, english, spanish)
    write("localization/en.json", dict(sorted(en.items())))
    write("localization/es.json", dict(sorted(es.items())))
    print(f"wrote content to {OUT}: {len(en)} texts per language")


if __name__ == "__main__":
    main()
