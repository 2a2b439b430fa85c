// Cost of the interface per frame: a busy screen drawn headless, touch routing over it, and a
// label whose text changes every frame (a running counter).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

// Builds interface trees in code, then times whole frames or single raycasts over them. Each
// benchmark makes its own Runtime and a root object with a Canvas, and finishes the tree before
// its timed loop, so construction stays out of the figures. Elements are placed by their top left
// corner: anchor and pivot are both {0, 1} and y is negated, so callers give offsets that grow
// downwards, and y = 980 is stored as -980.
RectTransform& At(const std::string& name, Transform& parent, float x, float y, float w, float h) {
    RectTransform& rt = RectTransform::Create(name, &parent);
    rt.SetAnchor({0, 1});
    rt.pivot = {0, 1};
    rt.sizeDelta = {w, h};
    rt.SetAnchoredPosition({x, -y});
    return rt;
}

// A store-like screen: 12 cards (background, radial badge, button, two labels) over a scrolling
// list of 60 rows (image and label), about 300 elements.
void BuildScreen(GameObject& root) {
    for (int i = 0; i < 12; ++i) {
        // Three columns of 360 by 240 cells: card 7 gets x = 360 and y = 480, and its inset of 10
        // puts it at (370, 490). Four rows end at 960, above the list at 980.
        float x = float(i % 3) * 360.0f, y = float(i / 3) * 240.0f;
        RectTransform& card = At("Card" + std::to_string(i), root.transform, x + 10, y + 10, 340, 220);
        card.gameObject().AddComponent<Image>().color = {0.2f, 0.3f, 0.5f, 1};
        Image& badge = At("Badge", card.transform(), 250, 10, 80, 80).gameObject().AddComponent<Image>();
        badge.type = ImageType::Filled;
        badge.fillMethod = FillMethod::Radial360;
        // Runs from 0.3 to 0.85 over the 12 cards, so no badge is empty or full.
        badge.SetFillAmount(0.3f + 0.05f * float(i));
        RectTransform& buy = At("Buy", card.transform(), 20, 140, 300, 64);
        buy.gameObject().AddComponent<Image>().color = {0.9f, 0.6f, 0.1f, 1};
        buy.gameObject().AddComponent<Button>();
        At("Price", buy.transform(), 0, 0, 300, 64)
            .gameObject()
            .AddComponent<Text>("<b>" + std::to_string(100 * (i + 1)) + "</b>");
        At("Title", card.transform(), 20, 20, 220, 100).gameObject().AddComponent<Text>("Mystery egg pack");
    }
    RectTransform& view = At("List", root.transform, 0, 980, 1080, 900);
    view.gameObject().AddComponent<Image>().color = {0, 0, 0, 0.3f};
    view.gameObject().AddComponent<RectMask>();
    // 7800 high in a view of 900: about seven rows fit, and the rest lie beyond the mask.
    RectTransform& content = At("Content", view.transform(), 0, 0, 1080, 60 * 130);
    view.gameObject().AddComponent<ScrollRect>().content = &content;
    for (int i = 0; i < 60; ++i) {
        RectTransform& row = At("Row" + std::to_string(i), content.transform(), 20, float(i) * 130 + 10, 1040, 120);
        row.gameObject().AddComponent<Image>().color = {0.15f, 0.15f, 0.2f, 1};
        At("Label", row.transform(), 20, 0, 1000, 120)
            .gameObject()
            .AddComponent<Text>("Quest number " + std::to_string(i));
    }
}

void BM_UiScreenFrame(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    Renderer& renderer = rt.Module<Renderer>();
    renderer.Open(true);
    renderer.SetRenderScale(float(state.range(0)) / 100.0f);
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    BuildScreen(root);
    rt.Frame(0);  // labels rendered once here
    for (auto _ : state) rt.Frame(0);
}
BENCHMARK(BM_UiScreenFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_UiRaycast(benchmark::State& state) {
    Runtime rt;
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    BuildScreen(root);
    EventSystem& events = rt.Module<EventSystem>();
    // No frame runs in this benchmark, so the time is that of the lookup alone; DoNotOptimize
    // keeps the unused result from being dropped.
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({540, 1400}));
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiCountingLabel(benchmark::State& state) {
    Runtime rt;
    Time::SetFixedStep(true);
    Renderer& renderer = rt.Module<Renderer>();
    renderer.Open(true);
    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<Canvas>();
    Text& label = At("Counter", root.transform, 0, 0, 600, 200).gameObject().AddComponent<Text>();
    label.fontSize = 96;
    int n = 0;
    for (auto _ : state) {
        // The count goes up before it is printed, so the first text is "1" and no two passes share
        // a text that could be reused.
        label.text = std::to_string(++n);
        rt.Frame(0);
    }
}
BENCHMARK(BM_UiCountingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
