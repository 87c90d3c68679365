// The page's side of the game, joined to the front of hookline.js. Before main() it turns the
// page address into the command line's options, fetches a script the address names, and
// loads the saved data from the browser's IndexedDB; afterwards it copies the saves back
// after every write, runs a frame when the page is hidden, and carries host messages.
// Everything here is plain ES5-style JavaScript: emscripten's JS minifier (3.1.6) mangles
// some newer forms (destructuring in for-of loops).
//   index.html?autoplay&level=3&seed=7&trace&script=tests/win.txt
// Each address parameter is an option: "name=value" is "--name value", a bare "name" is
// "--name"; "trace" sends the trace lines to the console; "script" is fetched from the page's
// server into the page's own files.
Module.hookline = (function () {
  const saveFolder = '/save';
  const scriptFile = '/page/script.txt';
  let ended = null;

  function argumentsFrom(search) {
    const args = [];
    const fetches = [];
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

  // The saved data lives in MEMFS under /save while the page runs; IndexedDB keeps a copy of
  // each file, keyed by its path. Every store write that returns puts the changed files in
  // one IndexedDB transaction at once (not after a read of what is there, as emscripten's IDBFS
  // does), so the write is on its way before the game's next line runs and a reload or a
  // closed tab right after it keeps it.
  const databaseName = 'hookline';
  const storeName = 'files';
  let database = null;
  const savedStamps = {};

  function openDatabase(done) {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = function () { request.result.createObjectStore(storeName); };
    request.onsuccess = function () { done(null, request.result); };
    request.onerror = function () { done(request.error, null); };
  }

  function filesIn(folder) {
    return FS.readdir(folder).filter(function (name) { return name !== '.' && name !== '..'; })
      .map(function (name) { return folder + '/' + name; })
      .filter(function (path) { return FS.isFile(FS.stat(path).mode); });
  }

  function saveToBrowserStorage() {
    if (database === null) return;
    const transaction = database.transaction(storeName, 'readwrite');
    const store = transaction.objectStore(storeName);
    const present = {};
    filesIn(saveFolder).forEach(function (path) {
      present[path] = true;
      const stamp = FS.stat(path).mtime.getTime() + ':' + FS.stat(path).size;
      if (savedStamps[path] === stamp) return;
      savedStamps[path] = stamp;
      store.put(FS.readFile(path), path);
    });
    Object.keys(savedStamps).forEach(function (path) {
      if (present[path]) return;
      delete savedStamps[path];
      store.delete(path);
    });
    transaction.onerror = function () {
      console.error('hookline: the saved data could not be copied to the browser storage:', transaction.error);
    };
  }

  function loadFromBrowserStorage() {
    FS.mkdir(saveFolder);
    addRunDependency('hookline-saves');
    const loaded = function () { removeRunDependency('hookline-saves'); };
    openDatabase(function (error, db) {
      if (error) {
        console.error('hookline: no browser storage; the saved data lasts until the page closes:', error);
        loaded();
        return;
      }
      database = db;
      const cursor = db.transaction(storeName, 'readonly').objectStore(storeName).openCursor();
      cursor.onsuccess = function () {
        const entry = cursor.result;
        if (!entry) {
          loaded();
          return;
        }
        FS.writeFile(entry.key, new Uint8Array(entry.value));
        savedStamps[entry.key] = FS.stat(entry.key).mtime.getTime() + ':' + FS.stat(entry.key).size;
        entry.continue();
      };
      cursor.onerror = function () {
        console.error('hookline: the saved data could not be read from the browser storage:', cursor.error);
        loaded();
      };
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

  // The page's host: a page with a host of its own replaces fromGame (returning true for a
  // call it handles) and sends its messages with toGame. By default every call is shown on
  // the console (analytics at info level) and left to the game's host simulation.
  const host = {
    fromGame: function (className, method, args) {
      const line = 'host: ' + className + '.' + method + ' ' + JSON.stringify(args);
      if (typeof args[0] === 'string' && args[0].indexOf('Analytics.') === 0) console.info(line); else console.debug(line);
      return false;
    },
    toGame: function (message) { Module.ccall('hookline_host_post', null, ['string'], [message]); },
  };

  return {
    host: host,
    saveToBrowserStorage: saveToBrowserStorage,
    runEnded: function (code) {
      ended = code;
      if (Module.onRunEnded) Module.onRunEnded(code);
    },
    // A saved value as text ("" when not set).
    pref: function (key) { return Module.ccall('hookline_pref_text', 'string', ['string'], [key]); },
    argumentsFrom: argumentsFrom,
  };
})();
