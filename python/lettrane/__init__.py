"""Les nombres et les montants en toutes lettres, en français.

    >>> import lettrane
    >>> lettrane.nombre(1971)
    'mille neuf cent soixante et onze'
    >>> lettrane.montant("2000000,5")
    "deux millions d'euros et cinquante centimes"
    >>> lettrane.ordinal(21, feminin=True)
    'vingt et unième'
    >>> lettrane.decimal("3,14")
    'trois virgule quatorze'
    >>> lettrane.lire("vingt et unième")
    '21e'

Les options portent les noms de celles de lettrane-cli ; un texte qui ne se
lit pas lève ValueError avec le message en français.
"""

from ._lettrane import __version__, decimal, lire, montant, nombre, ordinal

__all__ = ["nombre", "montant", "ordinal", "decimal", "lire", "__version__"]
