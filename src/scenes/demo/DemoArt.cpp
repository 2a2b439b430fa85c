/*
 * Holds SVG sources as strings and registers them with Sprites, so that they can be looked up by
 * name like other pictures. Register has to run before a "demo/" name is drawn; Pick chooses
 * between two names and registers nothing. The dragon is put together by DragonSvg, one call per
 * wing pose, and the rest are constants. The raw strings use svg as their delimiter because a
 * quote follows url(#shell) in the egg texture and would end a plain one.
 */
#include "scenes/demo/DemoArt.h"

#include "platform/render/Sprites.h"

namespace {

// A round little dragon facing right, tail root at the left edge; key colours for body and belly.
std::string DragonSvg(bool wingsUp) {
    // Each wing is a key-coloured shape with a smaller black one at quarter opacity over it, which
    // darkens whatever colour lies below.
    const std::string wing =
        wingsUp ? R"svg(<path d="M112 118 C100 60 130 28 176 20 C160 52 166 80 150 120 Z" fill="#ff00ff"/>
             <path d="M112 118 C104 78 122 50 150 38 C140 70 146 92 138 120 Z" fill="#000000" fill-opacity="0.25"/>)svg"
                : R"svg(<path d="M112 136 C96 186 120 224 170 236 C156 204 162 176 150 136 Z" fill="#ff00ff"/>
             <path d="M112 136 C104 176 120 204 146 214 C138 186 144 164 138 136 Z" fill="#000000" fill-opacity="0.25"/>)svg";
    // Both poses share this body, so nothing but the wing moves when the pictures are swapped. SVG
    // paints in document order, and the wing is joined on last so that it lies over the body.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <path d="M0 128 C30 110 60 112 84 122 L84 140 C60 146 30 146 0 128 Z" fill="#ff00ff"/>
  <path d="M0 128 L14 116 L16 140 Z" fill="#00ffff"/>
  <ellipse cx="122" cy="134" rx="58" ry="40" fill="#ff00ff"/>
  <ellipse cx="128" cy="150" rx="40" ry="20" fill="#00ffff"/>
  <ellipse cx="122" cy="120" rx="50" ry="20" fill="#ffffff" fill-opacity="0.18"/>
  <circle cx="186" cy="104" r="34" fill="#ff00ff"/>
  <path d="M196 76 L206 48 L214 82 Z" fill="#00ffff"/>
  <path d="M176 76 L180 52 L192 78 Z" fill="#00ffff"/>
  <ellipse cx="214" cy="114" rx="22" ry="14" fill="#ff00ff"/>
  <circle cx="196" cy="98" r="10" fill="#ffffff"/>
  <circle cx="199" cy="98" r="5" fill="#101018"/>
  <path d="M226 118 L232 116" stroke="#101018" stroke-width="3" stroke-linecap="round"/>
  )svg" + wing +
           R"svg(
</svg>)svg";
}

// Unwrapped egg shell: u around (512), v bottom to top (256); spots in the key colours.
const char* const kEggTexture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256" viewBox="0 0 512 256">
  <defs>
    <linearGradient id="shell" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff6e0"/>
      <stop offset="1" stop-color="#f1d9a8"/>
    </linearGradient>
  </defs>
  <rect width="512" height="256" fill="url(#shell)"/>
  <path d="M0 150 C64 130 128 170 192 150 C256 130 320 170 384 150 C448 130 512 170 512 150 L512 176 C448 196 384 156 320 176 C256 196 192 156 128 176 C64 196 0 156 0 176 Z" fill="#ff00ff"/>
  <circle cx="40" cy="70" r="16" fill="#00ffff"/>
  <circle cx="120" cy="96" r="11" fill="#00ffff"/>
  <circle cx="200" cy="60" r="19" fill="#00ffff"/>
  <circle cx="290" cy="92" r="13" fill="#00ffff"/>
  <circle cx="370" cy="58" r="17" fill="#00ffff"/>
  <circle cx="450" cy="90" r="12" fill="#00ffff"/>
  <circle cx="80" cy="220" r="12" fill="#00ffff"/>
  <circle cx="240" cy="216" r="14" fill="#00ffff"/>
  <circle cx="410" cy="222" r="12" fill="#00ffff"/>
</svg>)svg";

// Plain white, which leaves the colour to the tint set on whatever draws it.
const char* const kStar = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">
  <path d="M32 2 L39 24 L62 32 L39 40 L32 62 L25 40 L2 32 L25 24 Z" fill="#ffffff"/>
</svg>)svg";

// Has no key colours, so one picture serves eggs of different colours.
const char* const kNest = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="90" viewBox="0 0 240 90">
  <ellipse cx="120" cy="52" rx="116" ry="34" fill="#5a3a22"/>
  <ellipse cx="120" cy="40" rx="96" ry="20" fill="#2e1d10"/>
  <path d="M10 52 C60 70 180 70 230 52" stroke="#8a5a32" stroke-width="6" fill="none"/>
  <path d="M24 62 C70 80 170 80 216 62" stroke="#7a4e2a" stroke-width="5" fill="none"/>
</svg>)svg";

}  // namespace

namespace DemoArt {

void Register() {
    // The first name registered stands for all five.
    if (Sprites::Exists("demo/dragon_up.svg")) return;
    Sprites::RegisterText("demo/dragon_up.svg", DragonSvg(true));
    Sprites::RegisterText("demo/dragon_down.svg", DragonSvg(false));
    // The shell's left and right edges meet on the egg. Its band therefore has the same heights,
    // 150 and 176, at x 0 and x 512, and no spot crosses either edge.
    Sprites::RegisterText("demo/egg_texture.svg", kEggTexture);
    Sprites::RegisterText("demo/star.svg", kStar);
    Sprites::RegisterText("demo/nest.svg", kNest);
}

// The fallback is returned unchecked, so it should be a name that exists, such as one added by
// Register.
std::string Pick(const std::string& preferred, const std::string& fallback) {
    return Sprites::Exists(preferred) ? preferred : fallback;
}

}  // namespace DemoArt
