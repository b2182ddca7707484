"""The wheel of the module lettrane: its C extension over the C library,
which it carries inside (liblettrane_pic.a, the library's objects built by
CMake). LETTRANE_ARCHIVE names that archive:

    LETTRANE_ARCHIVE=build/lib/liblettrane_pic.a python3 -m build --wheel --no-isolation python

The version is the one that CMake wrote in the same build folder (VERSION),
or in the file that LETTRANE_VERSION_FILE names.
"""

import os
from pathlib import Path

from setuptools import Extension, setup

ici = Path(__file__).resolve().parent
racine = ici.parent
archive = os.environ.get("LETTRANE_ARCHIVE", str(racine / "build" / "lib" / "liblettrane_pic.a"))
fichier_version = Path(
    os.environ.get("LETTRANE_VERSION_FILE", Path(archive).resolve().parent.parent / "VERSION")
)
if not fichier_version.is_file():
    raise SystemExit(f"{fichier_version} is missing: configure the CMake build first")
version = fichier_version.read_text(encoding="ascii").strip()

setup(
    name="lettrane",
    version=version,
    description="Les nombres et les montants en toutes lettres, en français",
    long_description=(ici / "README.md").read_text(encoding="utf-8"),
    long_description_content_type="text/markdown",
    license="Proprietary",
    python_requires=">=3.10",
    packages=["lettrane"],
    package_data={"lettrane": ["__init__.pyi", "py.typed"]},
    ext_modules=[
        Extension(
            "lettrane._lettrane",
            sources=["lettrane/_lettrane.c"],
            include_dirs=[str(racine / "lib")],
            define_macros=[("Py_LIMITED_API", "0x030A0000")],
            py_limited_api=True,
            extra_objects=[archive],
            # Linked again whenever the library changes.
            depends=[archive, str(racine / "lib" / "lettrane.h")],
            libraries=["stdc++"],
            # The library's own symbols stay inside the module.
            extra_link_args=["-Wl,--exclude-libs,ALL", "-s"],
        )
    ],
    options={"bdist_wheel": {"py_limited_api": "cp310"}},
)
