#pragma once
// Makes the scenery a theme puts behind the towers: one scrolling picture per layer of its
// template and, where the template asks for one, the sandstorm veil.

class GameObject;
class KV_Theme;
class Transform;

class KV_SceneryBuilder {
public:
    /// Creates the theme's scenery instance under `parent` and returns it.
    static GameObject& Build(const KV_Theme& theme, Transform& parent);
};
