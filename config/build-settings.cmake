# Build settings that are not code. Override any of them on the cmake command line, e.g.
#   cmake -DKORVALEN_SAVE_PASSWORD=... -B build
# The save password must be exactly 16 characters: it keys the encrypted save file, so changing it
# makes earlier saves unreadable.
set(KORVALEN_SAVE_PASSWORD "Ky7#rq2Vd!mP0wLs" CACHE STRING "Password of the encrypted save file (16 characters)")
set(KORVALEN_SUPPORT_EMAIL "support@korvalen.invalid" CACHE STRING "Support e-mail address")
set(KORVALEN_GAME_PAGE "https://korvalen.invalid/" CACHE STRING "The game's page, opened when a player offers to rate the game")
set(KORVALEN_AD_GAME_ID "korvalen-desktop" CACHE STRING "Game identifier at the advertising service")
set(KORVALEN_AD_REWARDED_ID "rewardedVideo" CACHE STRING "Rewarded-video placement identifier")
set(KORVALEN_VERSION "0.1.0" CACHE STRING "Version shown on the title screen")
