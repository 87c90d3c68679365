// Functions of the page's runtime that the game's C++ calls. SDL built from its source (not
// emscripten's own SDL port) expects the runtime to carry two helpers of emscripten's that only
// that port asks for; this function's dependencies bring them in.
mergeInto(LibraryManager.library, {
  hookline_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  hookline_runtime_helpers: function () {},
});
