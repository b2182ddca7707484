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
    >>> lettrane.annee(1984, centaines=True)
    'dix-neuf cent quatre-vingt-quatre'
    >>> lettrane.date("15/12/2026")
    'le quinze décembre deux mille vingt-six'
    >>> lettrane.pourcentage("12,5 %")
    'douze virgule cinq pour cent'
    >>> lettrane.fraction("3/4")
    'trois quarts'

Les options portent les noms de celles de lettrane-cli ; un texte qui ne se
lit pas lève ErreurLettrane, une ValueError, avec le message en français, son
code et, pour des mots refusés, le mot fautif et sa position.
"""

from typing import List, NamedTuple

from ._lettrane import (
    ErreurLettrane,
    __version__,
    annee,
    date,
    decimal,
    fraction,
    lire,
    montant,
    nombre,
    ordinal,
    pourcentage,
)
from ._lettrane import devises as _devises


class Devise(NamedTuple):
    """Une devise des montants : son code ISO 4217, ses noms et sa sous-unité."""

    code: str
    unite: str
    unites: str
    sous_unite: str  # "" pour une devise sans sous-unité (XOF)
    sous_unites: str
    chiffres: int  # chiffres de la sous-unité : 2 (EUR), 3 (TND), 0 (XOF)


def devises() -> List[Devise]:
    """Les devises que montant() écrit, dans l'ordre de lettrane-cli --devise.

    >>> devises()[11]
    Devise(code='TND', unite='dinar tunisien', unites='dinars tunisiens', sous_unite='millime', sous_unites='millimes', chiffres=3)
    """
    return [Devise(*devise) for devise in _devises()]


__all__ = [
    "nombre",
    "montant",
    "ordinal",
    "decimal",
    "lire",
    "annee",
    "date",
    "pourcentage",
    "fraction",
    "devises",
    "Devise",
    "ErreurLettrane",
    "__version__",
]
