#pragma once
// A label: DejaVu Sans text with the rich-text tags of RichText.h, aligned in its rect and wrapped
// at the rect's width. Text that does not fit overflows the rect (it is not cut).
// Labels do not catch touches unless raycastTarget is set (a text-only button sets it).

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextCache.h"

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string initial) : Text() { text = std::move(initial); }

    std::string text;
    int fontSize = 36;  ///< canvas pixels
    bool bold = false;  ///< the whole label bold (<b> makes parts of it bold)
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wordWrap = true;

    /// The text as shown, without tags.
    std::string plainText() const;
    /// Width and height the text needs without wrapping, in canvas pixels.
    Vector2 PreferredSize() const;

    void Draw(SDL_Renderer* renderer, const RectLayout& layout, float alpha) override;

private:
    TextKey key_;  // reused each frame so steady labels do not allocate
    std::string checkedText_;
    bool hasColorTags_ = false;
};
