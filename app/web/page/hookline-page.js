// The page's side of the game, joined to the front of hookline.js. Before main() it turns the
// page address into the command line's options, fetches a script the address names, and
// loads the saved data from the browser's IndexedDB; afterwards it copies the saves back
// after every write, runs a frame when the page is hidden, and carries host messages.
//   index.html?autoplay&level=3&seed=7&trace&script=tests/win.txt
// Each address parameter is an option: "name=value" is "--name value", a bare "name" is
// "--name"; "trace" sends the trace lines to the console; "script" is fetched from the page's
// server into the page's own files.
Module.hookline = (function () {
  const saveFolder = '/save';
  const scriptFile = '/page/script.txt';
  let saving = false;
  let saveAgain = false;
  let ended = null;

  function argumentsFrom(search) {
    const args = [];
    const fetches = [];
    // (A plain callback: emscripten's JS minifier breaks destructuring in for-of loops.)
    new URLSearchParams(search).forEach(function (value, name) {
      if (name === 'trace') {
        args.push('--trace', '/dev/stdout');
      } else if (name === 'script') {
        args.push('--script', scriptFile);
        fetches.push(value);
      } else {
        args.push('--' + name);
        if (value !== '') args.push(value);
      }
    });
    return { args: args, fetches: fetches };
  }

  // One copy at a time; a write during a copy copies again when it ends, so the last write
  // always reaches IndexedDB.
  function saveToBrowserStorage() {
    if (saving) {
      saveAgain = true;
      return;
    }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.error('hookline: the saved data could not be copied to the browser storage:', error);
      if (saveAgain) {
        saveAgain = false;
        saveToBrowserStorage();
      }
    });
  }

  function loadFromBrowserStorage() {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency('hookline-saves');
    FS.syncfs(true, function (error) {
      if (error) console.error('hookline: the saved data could not be read from the browser storage:', error);
      removeRunDependency('hookline-saves');
    });
  }

  function fetchScript(url) {
    addRunDependency('hookline-script');
    fetch(url)
      .then(function (response) {
        if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
        return response.text();
      })
      .then(function (text) {
        FS.mkdirTree('/page');
        FS.writeFile(scriptFile, text);
      })
      .catch(function (error) { console.error('hookline: the script could not be fetched:', error.message); })
      .finally(function () { removeRunDependency('hookline-script'); });
  }

  function pageHidden() {
    if (document.visibilityState !== 'hidden' || ended !== null) return;
    Module._hookline_page_hidden();
  }

  const fromAddress = argumentsFrom(location.search);
  Module.arguments = (Module.arguments || []).concat(fromAddress.args);
  Module.preRun = [].concat(Module.preRun || [], function () {
    loadFromBrowserStorage();
    fromAddress.fetches.forEach(fetchScript);
  });
  document.addEventListener('visibilitychange', pageHidden);
  window.addEventListener('pagehide', function () { if (ended === null) Module._hookline_page_hidden(); });

  return {
    saveToBrowserStorage: saveToBrowserStorage,
    runEnded: function (code) {
      ended = code;
      if (Module.onRunEnded) Module.onRunEnded(code);
    },
    // A saved value as text ("" when not set).
    pref: function (key) { return Module.ccall('hookline_pref_text', 'string', ['string'], [key]); },
    // A message to the game from the page's host.
    postToGame: function (message) { Module.ccall('hookline_host_post', null, ['string'], [message]); },
    argumentsFrom: argumentsFrom,
  };
})();
