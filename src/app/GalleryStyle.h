#pragma once
// The gallery's look: page colours, text styles and the small marks every sheet uses.

#include <string>

#include "app/GallerySheet.h"

namespace GalleryStyle {

inline const Color kPage = Math::Rgba(29, 31, 39);
inline const Color kCell = Math::Rgba(78, 84, 102);
inline const Color kInk = Math::Rgba(24, 24, 28);       ///< text on light badges
inline const Color kMuted = Math::Rgba(176, 181, 196);  ///< captions

inline GallerySheet::LabelStyle Title(int size = 22) { return {size, false, Color(1.0f), 0}; }
inline GallerySheet::LabelStyle Caption(int size = 15, int align = 1) { return {size, false, kMuted, align}; }

/// "<b>12</b>  Name": the id in bold before the name.
inline std::string Named(int id, const std::string& name) { return "<b>" + std::to_string(id) + "</b>  " + name; }

/// A colour chip with a dark rim, so white and black chips both show.
inline void Swatch(GallerySheet& sheet, const SDL_Rect& rect, Color color) {
    sheet.Fill(rect, Math::Rgba(12, 12, 16));
    sheet.Fill({rect.x + 2, rect.y + 2, rect.w - 4, rect.h - 4}, Color(Vector3(color), 1.0f));
}

}  // namespace GalleryStyle
