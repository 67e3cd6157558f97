#pragma once

#include <memory>

namespace corvane {

// A pointer to a node that turns null when the node is freed. Keep one for any node that stands on some
// frames only, and in any callback that may outlive its clip.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) // Implicit: a member is assigned straight from add()
        : m_node(&node)
        , m_life(node.life())
    {
    }

    T* get() const { return m_life.expired() ? nullptr : m_node; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_node = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace corvane
