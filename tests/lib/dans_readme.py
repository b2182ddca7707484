"""Exits 1 unless README.md shows FILE as a code block (indented four spaces):
    python3 dans_readme.py README.md FILE"""

import sys
import textwrap

readme, fichier = (open(chemin, encoding="utf-8").read() for chemin in sys.argv[1:3])
bloc = textwrap.indent(fichier, "    ", lambda ligne: ligne.strip() != "")
if bloc not in readme:
    sys.exit(f"{sys.argv[2]} is not shown as it is in {sys.argv[1]}")
