#!/usr/bin/env python3
"""Holds every #include of the program sources to the layers that the build declares.

A source of a library may include the headers of its own library, of the libraries it names (public or private), and
of those that they name as public, and so on: the libraries whose headers its own headers can reach. Anything else
is a header of a layer that it does not stand on, which the linker alone would not notice, since every library
shares one include root.

Usage: check.py LAYERS SOURCE_ROOT, where LAYERS has a line per library: name|folders|public|private.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def read_layers(path):
    layers = {}
    for line in pathlib.Path(path).read_text().splitlines():
        if not line:
            continue
        name, folders, public, private = line.split("|")
        layers[name] = (folders.split(), public.split(), private.split())
    return layers


def public_closure(layers, name, seen):
    for dependency in layers[name][1]:
        if dependency in layers and dependency not in seen:
            seen.add(dependency)
            public_closure(layers, dependency, seen)
    return seen


def reachable(layers, name):
    allowed = {name}
    _, public, private = layers[name]
    for dependency in public + private:
        if dependency in layers:
            allowed.add(dependency)
            public_closure(layers, dependency, allowed)
    return allowed


def main(layers_path, root):
    layers = read_layers(layers_path)
    root = pathlib.Path(root)
    owner = {folder: name for name, (folders, _, _) in layers.items() for folder in folders}
    faults = []
    for name, (folders, _, _) in sorted(layers.items()):
        allowed = reachable(layers, name)
        for folder in folders:
            for source in sorted((root / folder).glob("*")):
                if source.suffix not in (".h", ".cpp"):
                    continue
                for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
                    layer = owner.get(str(pathlib.PurePosixPath(header).parent))
                    if layer is None:
                        faults.append(f"{source.relative_to(root)}: {header} belongs to no library")
                    elif layer not in allowed:
                        faults.append(f"{source.relative_to(root)}: {header} is {layer}'s, which {name} does not stand on")
    for fault in faults:
        print(fault)
    print(f"{len(layers)} libraries checked, {len(faults)} includes across layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
