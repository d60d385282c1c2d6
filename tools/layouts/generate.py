"""Writes the game's layout files under assets/ from the layout modules in layouts/ and the shared
styles in styles.py. Deterministic: the same sources always give the same bytes.

    /usr/bin/python3 tools/layouts/generate.py           write every layout
    /usr/bin/python3 tools/layouts/generate.py --check   fail if a written layout is out of date
"""

import argparse
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
sys.path.insert(0, str(HERE))

import layouts  # noqa: E402  (needs the path above)


def number(value):
    """Whole numbers without a fraction, others with at most three decimals."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int) or float(value).is_integer():
        return str(int(value))
    return f"{value:.3f}".rstrip("0").rstrip(".")


def encode(value, indent=0):
    """JSON with one member a line, short lists of numbers kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        members = [f'{pad}  {json.dumps(k, ensure_ascii=False)}: {encode(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(members) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            return "[" + ", ".join(number(v) for v in value) + "]"
        if not value:
            return "[]"
        items = [f"{pad}  {encode(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return number(value)
    return json.dumps(value, ensure_ascii=False)


def render(module):
    return encode(module.build()) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for module in layouts.ALL:
        target = ASSETS / module.PATH
        text = render(module)
        if args.check:
            if not target.exists() or target.read_text(encoding="utf-8") != text:
                stale.append(module.PATH)
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")
        print(f"wrote {module.PATH}")
    if stale:
        print("out of date (run tools/layouts/generate.py):", *stale, sep="\n  ", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
