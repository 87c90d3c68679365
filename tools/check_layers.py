#!/usr/bin/env python3
"""Checks that every #include of a module crosses only the dependencies CMake declares for it.

Every library of the tree is declared in the top CMakeLists.txt as
    hookline_module(NAME folder... DEPS dep...)
(a "folder" may also be a single header that sits above the rest of its folder)
and all of them share one include root, so the compiler alone would let any file include any
header. This check closes that gap. For each module it reads the sources below its folders and
reports, as file:line messages:
  - an include of another module's header when that module is not among the declared
    dependencies, directly or through them (the engine including the game is one such);
  - an include of a library's header (SDL, Box2D, SQLite, JSON) the module does not declare;
  - a declared dependency on a module that no file of the module includes (a stale one: it
    hides the real layering and links what is not used).
Exit code 0 when clean, 1 with the messages, 2 when the CMake file cannot be read.

    tools/check_layers.py [SOURCE_ROOT]
"""
import os
import re
import sys

MODULE_CALL = re.compile(r"hookline_module\(([^)]*)\)", re.S)
QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
ANGLED_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")
SOURCE_SUFFIXES = (".h", ".cpp")

# Library headers by the start of their path, and the imported target that brings them.
# The longest matching start wins (SDL_ttf before SDL).
LIBRARY_HEADERS = {
    "SDL_ttf": "PkgConfig::SDL2_TTF",
    "SDL_image": "PkgConfig::SDL2_IMAGE",
    "SDL_mixer": "PkgConfig::SDL2_MIXER",
    "SDL": "PkgConfig::SDL2",
    "box2d/": "box2d::box2d",
    "sqlite3": "SQLite::SQLite3",
    "nlohmann/": "nlohmann_json::nlohmann_json",
}


class Module:
    def __init__(self, name, folders, deps):
        self.name = name
        self.folders = folders
        self.deps = deps


def read_modules(cmake_text):
    """The modules of a CMake file, in declaration order (a dependency comes before its users)."""
    modules = []
    for call in MODULE_CALL.finditer(re.sub(r"#[^\n]*", "", cmake_text)):
        words = call.group(1).split()
        if not words:
            continue
        name, rest = words[0], words[1:]
        if "DEPS" in rest:
            cut = rest.index("DEPS")
            folders, deps = rest[:cut], rest[cut + 1:]
        else:
            folders, deps = rest, []
        modules.append(Module(name, folders, deps))
    return modules


def owner_of(path, modules):
    """The module whose folder holds a repository path (the deepest folder wins), or None."""
    best, depth = None, -1
    for module in modules:
        for folder in module.folders:
            prefix = folder.rstrip("/") + "/"
            # A module may also be one header of its own (it names types of layers above
            # its folder's).
            if (path.startswith(prefix) or path == folder) and len(prefix) > depth:
                best, depth = module, len(prefix)
    return best


def library_of(header):
    best = None
    for start, target in LIBRARY_HEADERS.items():
        if header.startswith(start) and (best is None or len(start) > len(best[0])):
            best = (start, target)
    return best[1] if best else None


def closure(module, by_name):
    """Every target a module may use: its declared dependencies and theirs, libraries too."""
    seen, todo = set(), list(module.deps)
    while todo:
        dep = todo.pop()
        if dep in seen:
            continue
        seen.add(dep)
        if dep in by_name:
            todo.extend(by_name[dep].deps)
    return seen


def sources_of(module, root):
    for folder in module.folders:
        if os.path.isfile(os.path.join(root, folder)):
            yield folder
            continue
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    full = os.path.join(base, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def check(root):
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as f:
        modules = read_modules(f.read())
    by_name = {m.name: m for m in modules}
    problems = []
    for module in modules:
        allowed = closure(module, by_name)
        used = set()
        for path in sources_of(module, root):
            # A file below a deeper module's folder belongs to that module.
            if owner_of(path, modules) is not module:
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    problem = check_line(line, module, modules, allowed, used)
                    if problem:
                        problems.append(f"{path}:{number}: {problem}")
        for dep in module.deps:
            if dep in by_name and dep not in used:
                problems.append(f"CMakeLists.txt: {module.name} declares {dep} but includes none of its headers")
    return problems


def check_line(line, module, modules, allowed, used):
    quoted = QUOTED_INCLUDE.match(line)
    if quoted:
        target = owner_of(quoted.group(1), modules)
        if target is None or target is module:
            return None
        used.add(target.name)
        if target.name not in allowed:
            return f"{module.name} includes {quoted.group(1)} of {target.name}, which it does not declare"
        return None
    angled = ANGLED_INCLUDE.match(line)
    if angled:
        target = library_of(angled.group(1))
        if target and target not in allowed:
            return f"{module.name} includes <{angled.group(1)}> of {target}, which it does not declare"
    return None


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    try:
        problems = check(root)
    except OSError as error:
        print(f"check_layers: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
