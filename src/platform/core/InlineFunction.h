#pragma once
// An owning callable like std::function, but with room for a larger capture inside the object
// itself (std::function keeps only 16 bytes of trivially copyable capture in place), so the
// callbacks of tweens and delayed calls made every frame never reach the heap. A callable that does not fit, or
// whose move may throw, is kept on the heap instead. Move-only: what it holds need not be copyable.

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename Signature, std::size_t Capacity = 48>
class InlineFunction;

namespace InlineFunctionDetail {
template <typename T>
struct IsWrapper : std::false_type {};
template <typename Sig>
struct IsWrapper<std::function<Sig>> : std::true_type {};
template <typename Sig, std::size_t Capacity>
struct IsWrapper<InlineFunction<Sig, Capacity>> : std::true_type {};

/// True for a callable that is "nothing": a null pointer or an empty function wrapper, which
/// then makes an empty InlineFunction as it would an empty std::function.
template <typename F>
bool IsEmpty(const F& f) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F> || IsWrapper<F>::value)
        return !f;
    else
        return false;
}
}  // namespace InlineFunctionDetail

template <typename R, typename... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    static constexpr std::size_t kCapacity = Capacity;

    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor): like std::function

    template <typename F, typename D = std::decay_t<F>>
    requires(!std::is_same_v<D, InlineFunction> && !std::is_same_v<D, std::nullptr_t> &&
             std::is_invocable_r_v<R, D&, Args...>)
        InlineFunction(F&& f)  // NOLINT(google-explicit-constructor): passed like a lambda
    {
        if (InlineFunctionDetail::IsEmpty(f)) return;
        if constexpr (Fits<D>()) {
            ::new (static_cast<void*>(buffer_)) D(std::forward<F>(f));
            ops_ = &kInlineOps<D>;
        } else {
            *reinterpret_cast<D**>(buffer_) = new D(std::forward<F>(f));
            ops_ = &kHeapOps<D>;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { Take(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(buffer_, std::forward<Args>(args)...);
    }

    /// Whether a callable of type F would be kept inside the object.
    template <typename F>
    static constexpr bool Fits() {
        return sizeof(F) <= Capacity && alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;
    }

private:
    struct Ops {
        R (*call)(void* at, Args&&... args);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* at) noexcept;
    };

    template <typename D>
    static constexpr Ops kInlineOps = {
        [](void* at, Args&&... args) -> R { return std::invoke(*static_cast<D*>(at), std::forward<Args>(args)...); },
        [](void* to, void* from) noexcept {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* at) noexcept { static_cast<D*>(at)->~D(); },
    };

    template <typename D>
    static constexpr Ops kHeapOps = {
        [](void* at, Args&&... args) -> R { return std::invoke(**static_cast<D**>(at), std::forward<Args>(args)...); },
        [](void* to, void* from) noexcept { *static_cast<D**>(to) = *static_cast<D**>(from); },
        [](void* at) noexcept { delete *static_cast<D**>(at); },
    };

    void Take(InlineFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(buffer_, other.buffer_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }
    void Reset() noexcept {
        if (!ops_) return;
        const Ops* ops = ops_;
        ops_ = nullptr;
        ops->destroy(buffer_);
    }

    static_assert(Capacity >= sizeof(void*) && Capacity % sizeof(void*) == 0,
                  "the heap fallback keeps a pointer in the buffer");
    alignas(void*) mutable std::byte buffer_[Capacity];
    const Ops* ops_ = nullptr;
};
