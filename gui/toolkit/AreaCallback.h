#pragma once

// The areas take their callbacks as plain functions of the owner's address
// and the area's arguments. AreaCallback<&COwner::OnSomething> is such a
// function for an owner's member, so that no owner writes one per callback.
template <auto Method> struct SAreaCallback;
template <class TOwner, class TResult, class... TArguments, TResult (TOwner::*Method)(TArguments...)>
struct SAreaCallback<Method> {
    static TResult Call(void* owner, TArguments... arguments) {
        return (static_cast<TOwner*>(owner)->*Method)(arguments...);
    }
};
template <class TOwner, class TResult, class... TArguments, TResult (TOwner::*Method)(TArguments...) const>
struct SAreaCallback<Method> {
    static TResult Call(void* owner, TArguments... arguments) {
        return (static_cast<const TOwner*>(owner)->*Method)(arguments...);
    }
};

template <auto Method> constexpr auto AreaCallback = &SAreaCallback<Method>::Call;
