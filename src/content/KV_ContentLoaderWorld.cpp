// The records of the world files: chests, royals, themes, worlds and their tile templates.
#include "content/KV_ContentLoader.h"
#include "content/KV_ContentLoaderDetail.h"

// Every load method here works the same way: one local struct per record, filled by the reader and
// then moved into its list. The results of the reads after the id are not tested, so a record with
// a bad field is still stored. RunContentValidation covers this by skipping the rule checks as
// soon as the loader holds an error.
void KV_ContentLoader::LoadChests(KV_Database& db) {
    ForEachRecord(ChestsFile, "chest", [&](KV_RecordReader& r) {
        KV_Chest c;
        // The record takes its own name only once its id could be read; id 4 gives "chest 4" in
        // the messages that follow. Without an id it keeps the name the reader already had.
        if (r.Required("id", c.id)) r.SetRecord("chest " + std::to_string(c.id));
        r.Required("name", c.name);
        r.Required("chance", c.chance);
        r.Required("crowns", c.crowns);
        r.Optional("randomEggChance", c.randomEggChance);
        r.Required("sprite", c.sprite);
        c.explosionAudioClips = ReadClips(r, "explosionAudioClips", db);
        r.Optional("hasExtraRunes", c.hasExtraRunes);
        r.Required("brokenChestParticles", c.brokenChestParticles);
        db.chests.push_back(std::move(c));
    });
}

// The chances of a world's slots do not live here; a world picks its royals by reference out of
// this list, so it must be filled before LoadWorlds runs.
void KV_ContentLoader::LoadRoyals(KV_Database& db) {
    ForEachRecord(RoyalsFile, "royal", [&](KV_RecordReader& r) {
        KV_Royal y;
        if (r.Required("id", y.id)) r.SetRecord("royal " + std::to_string(y.id));
        r.Required("name", y.name);
        r.Required("idle", y.idle);
        r.Required("idle2", y.idle2);
        r.Required("deathParticles", y.deathParticles);
        r.Required("transformOffset", y.transformOffset);
        r.Required("transformScale", y.transformScale);
        r.Required("offset", y.offset);
        r.Required("size", y.size);
        r.Optional("canSleep", y.canSleep);
        r.Optional("hasExtraAtrezzo", y.hasExtraAtrezzo);
        r.Optional("extraAtrezzoOffset", y.extraAtrezzoOffset);
        // The behaviour is written as a name in the file and matched through the
        // RoyalBehaviourNames table, so a new behaviour needs an entry there before a record can
        // use it.
        r.Enum("behaviour", y.behaviour, RoyalBehaviourNames);
        y.deathAudioClips = ReadClips(r, "deathAudioClips", db);
        r.Optional("layer", y.layer);
        db.royals.push_back(std::move(y));
    });
}

namespace {
// Fills the scenery of one theme from its nested object. A missing list of layers is a failure but
// does not end the read: the sandstorm is still looked at, so one run can show problems in both.
void ReadEnvironment(KV_RecordReader env, KV_EnvironmentTemplate& out) {
    const nlohmann::json* layers = env.Raw("layers");
    if (!layers || !layers->is_array()) {
        env.Fail("field \"layers\" must be a list of scenery layers");
    } else {
        for (size_t i = 0; i < layers->size(); ++i) {
            // Each layer gets a reader of its own that shares the parent's error list. Its name
            // carries the position counted from 0, so the second layer of theme 3 reports as
            // "theme 3 / layer 1".
            KV_RecordReader layer((*layers)[i], env.file(), env.record() + " / layer " + std::to_string(i),
                                  env.errors());
            // An entry that is no object adds no layer, but i still advances, so later names keep
            // matching positions in the file.
            if (!layer.RequireObject()) continue;
            KV_SceneryLayer l;
            layer.Required("sprite", l.sprite);
            layer.Optional("scrollSpeed", l.scrollSpeed);
            layer.Optional("vertical", l.vertical);
            layer.Optional("height", l.height);
            layer.Optional("alpha", l.alpha);
            layer.Finish();
            out.layers.push_back(std::move(l));
        }
    }
    // A theme without this field leaves out.sandstorm as it was. When the object is there, both
    // intervals are required.
    if (env.Has("sandstorm")) {
        KV_RecordReader storm = env.Child("sandstorm");
        KV_SandstormSettings s;
        storm.Required("apparitionInterval", s.apparitionInterval);
        storm.Required("durationInterval", s.durationInterval);
        storm.Finish();
        out.sandstorm = s;
    }
    env.Finish();
}
}  // namespace

// Themes are stored flat, each with the worldId it belongs to. LoadWorlds later turns that number
// into pointers, so this has to run first, or the worlds would end up with no themes.
void KV_ContentLoader::LoadThemes(KV_Database& db) {
    ForEachRecord(ThemesFile, "theme", [&](KV_RecordReader& r) {
        KV_Theme t;
        r.Required("worldId", t.worldId);
        if (r.Required("id", t.id)) r.SetRecord("theme " + std::to_string(t.id));
        r.Required("name", t.name);
        r.Required("portrait", t.portrait);
        r.Optional("isNight", t.isNight);
        r.Optional("hasStars", t.hasStars);
        r.Optional("hasMist", t.hasMist);
        r.Optional("hasHighLevelClouds", t.hasHighLevelClouds);
        r.Required("cloudDensity", t.cloudDensity);
        r.Required("windForce", t.windForce);
        r.Optional("hasRain", t.hasRain);
        r.Required("UIAccentColor", t.UIAccentColor);
        r.Required("skyMaterial", t.skyMaterial);
        r.Required("cloudColor", t.cloudColor);
        ReadEnvironment(r.Child("environmentPrefab"), t.environmentPrefab);
        db.themes.push_back(std::move(t));
    });
}

// Reads the tile object of one world. The chests and power-ups it offers are looked up in db, so
// both lists must be loaded by then.
void KV_ContentLoader::ReadTileTemplate(KV_RecordReader r, KV_TileTemplate& tile, const KV_Database& db) {
    r.Required("bottomTowerSprite", tile.bottomTowerSprite);
    r.Required("topTowerSprite", tile.topTowerSprite);
    r.Required("platformSprite", tile.platformSprite);
    r.Required("towerSize", tile.towerSize);
    r.Required("colliderSize", tile.colliderSize);
    r.Optional("canMove", tile.canMove);
    r.Optional("moveSpeed", tile.moveSpeed);
    r.Optional("offset", tile.offset);
    r.Optional("easeType", tile.easeType);
    r.Optional("maxRotation", tile.maxRotation);
    // The chances sit in a nested object with its own reader, which is finished separately before
    // the remaining fields of the tile are read.
    KV_RecordReader chances = r.Child("tileChances");
    chances.Required("normalChance", tile.tileChances.normalChance);
    chances.Required("royalChance", tile.tileChances.royalChance);
    chances.Required("chestChance", tile.tileChances.chestChance);
    chances.Required("powerUpChance", tile.tileChances.powerUpChance);
    chances.Required("eggChance", tile.tileChances.eggChance);
    chances.Required("portalChanceCurve", tile.tileChances.portalChanceCurve);
    chances.Finish();
    r.Optional("royalDisplayBottomPosition", tile.royalDisplayBottomPosition);
    r.Optional("royalDisplayBottomScale", tile.royalDisplayBottomScale);
    r.Optional("chestDisplayBottomPosition", tile.chestDisplayBottomPosition);
    r.Optional("chestDisplayBottomScale", tile.chestDisplayBottomScale);
    r.Optional("eggDisplayBottomPosition", tile.eggDisplayBottomPosition);
    r.Optional("eggDisplayBottomScale", tile.eggDisplayBottomScale);
    r.Optional("powerUpDisplayPosition", tile.powerUpDisplayPosition);
    r.Optional("portalPosition", tile.portalPosition);
    r.Optional("scorePointX", tile.scorePointX);
    tile.chests = ReadRefs(r, "chests", db.chests, "chest");
    // Without a list the slot offers every power-up.
    if (r.Has("powerUps")) {
        tile.powerUps = ReadRefs(r, "powerUps", db.powerUps, "power-up");
    } else {
        // These pointers lead into db.powerUps itself, so that list must not grow or move its
        // elements after this point.
        for (const KV_PowerUp& p : db.powerUps) tile.powerUps.push_back(&p);
    }
    r.Optional("bushColors", tile.bushColors);
    r.Finish();
}

// Comes after themes, royals, chests and power-ups, because a world links to all four. The theme
// links are addresses of elements in db.themes, so that list must stay unchanged afterwards.
// Moving the finished world into db.worlds is harmless to them, since they point into the database
// and not into the world.
void KV_ContentLoader::LoadWorlds(KV_Database& db) {
    ForEachRecord(WorldsFile, "world", [&](KV_RecordReader& r) {
        KV_World w;
        if (r.Required("id", w.id)) r.SetRecord("world " + std::to_string(w.id));
        r.Required("name", w.name);
        r.Required("portrait", w.portrait);
        // A world's themes are the themes naming it, in the order of the themes file.
        for (const KV_Theme& theme : db.themes)
            if (theme.worldId == w.id) w.themes.push_back(&theme);
        w.royals = ReadRefs(r, "royals", db.royals, "royal");
        r.Required("towerDestructionParticles", w.towerDestructionParticles);
        r.Required("spacingCurve", w.spacingCurve);
        r.Required("closureCurve", w.closureCurve);
        // The tile is filled in place inside w, before w is moved into the list.
        ReadTileTemplate(r.Child("tile"), w.tile, db);
        w.audioClip = ReadClip(r, "audioClip", db, true);
        r.Optional("hasWater", w.hasWater);
        r.Optional("isUnderwater", w.isUnderwater);
        db.worlds.push_back(std::move(w));
    });
}
