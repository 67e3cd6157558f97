#pragma once

#include "scene/clip.h"

#include <type_traits>

namespace corvane {

// Visits a node and then all under it, depth first. The visitor must leave the tree as it is.
template <typename Visitor>
void forEachNode(Node& top, const Visitor& visit)
{
    visit(top);
    for (const auto& child : top.children())
        forEachNode(*child, visit);
}

// The nodes (or the clips) that pass a test, in a form that is safe to keep while scripts change the tree.
template <typename T, typename Test>
std::vector<Ref<T>> collect(Node& top, const Test& passes)
{
    static_assert(std::is_same_v<T, Node> || std::is_same_v<T, Clip>);
    std::vector<Ref<T>> found;
    forEachNode(top, [&](Node& node) {
        if ((std::is_same_v<T, Node> || node.kind() == NodeKind::Clip) && passes(static_cast<T&>(node)))
            found.emplace_back(static_cast<T&>(node));
    });
    return found;
}

} // namespace corvane
