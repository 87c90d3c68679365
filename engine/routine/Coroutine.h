#pragma once
// <coroutine>, also where the standard library has only the pre-standard header (the browser
// build's libc++ 13 keeps it in <experimental/coroutine>, under std::experimental).
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
