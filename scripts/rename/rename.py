#!/usr/bin/env python3
"""Applies a rename map to the Feldwerk tree (src tests bench fuzz).

Map lines (tab-separated, '#' comments and blank lines ignored):
  id    OldName    NewName    [glob,glob...]   whole-word rename in code and comments, never inside
                                              string or character literals; optional globs limit the
                                              files (fnmatch on the path relative to the repo root)
  file  old/path.h new/path.h                 git mv, and every #include "old/path.h" follows
                                              (paths relative to src/, tests/, bench/ or fuzz/ as
                                              written in the include; give the repo-relative path)
Usage: rename.py REPO MAP [--dry]
"""
import fnmatch, os, re, subprocess, sys

repo, mapfile = sys.argv[1], sys.argv[2]
dry = '--dry' in sys.argv
ids, files = [], []
for n, line in enumerate(open(mapfile, encoding='utf-8'), 1):
    line = line.rstrip('\n')
    if not line.strip() or line.lstrip().startswith('#'):
        continue
    parts = line.split('\t')
    if parts[0] == 'id' and len(parts) in (3, 4):
        globs = parts[3].split(',') if len(parts) == 4 and parts[3].strip() else None
        ids.append((parts[1].strip(), parts[2].strip(), globs))
    elif parts[0] == 'file' and len(parts) == 3:
        files.append((parts[1].strip(), parts[2].strip()))
    else:
        sys.exit(f'{mapfile}:{n}: cannot read: {line!r}')

roots = ('src', 'tests', 'bench', 'fuzz')
exts = ('.cpp', '.h', '.hpp', '.cc', '.txt', '.cmake', '.sh', '.py')
def all_files():
    out = subprocess.run(['git', 'ls-files'] + list(roots), cwd=repo, capture_output=True, text=True).stdout
    return [p for p in out.split('\n') if p and (p.endswith(exts) or os.path.basename(p) == 'CMakeLists.txt')]

# 1. files
for old, new in files:
    if not os.path.exists(os.path.join(repo, old)):
        sys.exit(f'no such file: {old}')
    if os.path.exists(os.path.join(repo, new)):
        sys.exit(f'exists already: {new}')
inc_map = {}
for old, new in files:
    for r in roots:
        if old.startswith(r + '/') and new.startswith(r + '/'):
            inc_map[old[len(r) + 1:]] = new[len(r) + 1:]
    # a Qt test includes its own moc file by bare name
    if old.endswith('.cpp'):
        inc_map[os.path.basename(old)[:-4] + '.moc'] = os.path.basename(new)[:-4] + '.moc'

if not dry:
    for old, new in files:
        os.makedirs(os.path.dirname(os.path.join(repo, new)), exist_ok=True)
        subprocess.run(['git', 'mv', old, new], cwd=repo, check=True)

# 2. identifiers, outside literals
token = re.compile(r'''R"([^(\s]*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|[A-Za-z_][A-Za-z_0-9]*|.|\n''')
def rename_text(text, table):
    out = []
    for m in token.finditer(text):
        t = m.group(0)
        out.append(table.get(t, t) if (t[0].isalpha() or t[0] == '_') else t)
    return ''.join(out)

include_re = re.compile(r'(#\s*include\s*")([^"]+)(")')
changed = 0
for path in all_files():
    full = os.path.join(repo, path)
    try:
        text = open(full, encoding='utf-8').read()
    except (UnicodeDecodeError, FileNotFoundError):
        continue
    table = {o: n for o, n, g in ids if g is None or any(fnmatch.fnmatch(path, x) for x in g)}
    new = rename_text(text, table) if table and path.endswith(('.cpp', '.h', '.hpp', '.cc')) else text
    def inc(m):
        p = m.group(2)
        if p in inc_map and inc_map[p]:
            return m.group(1) + inc_map[p] + m.group(3)
        return m.group(0)
    new = include_re.sub(inc, new)
    # CMake files may name sources
    if path.endswith(('CMakeLists.txt', '.cmake')):
        for o, n in inc_map.items():
            if n:
                new = new.replace(o, n)
    if new != text:
        changed += 1
        if not dry:
            open(full, 'w', encoding='utf-8').write(new)
print(f'{len(ids)} names, {len(files)} files renamed; {changed} files changed')
