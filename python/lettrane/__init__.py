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

from dataclasses import dataclass
from typing import List, Literal, NamedTuple, Optional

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
from ._lettrane import verifier as _verifier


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


@dataclass(frozen=True, slots=True)
class Constat:
    """Un constat de verifier(), avec les clés de lettrane-cli --verifier
    --format=json, sauf fichier : un texte n'en a pas. dataclasses.asdict()
    en donne l'objet JSON."""

    ligne: int  # depuis 1
    colonne: int  # en caractères depuis 1
    sorte: Literal["desaccord", "orthographe", "illisible"]
    chiffres: Optional[str]  # la valeur des chiffres, comme lire() l'écrit
    lettres: str  # les mots tels qu'écrits
    valeur: Optional[str]  # leur valeur ; None s'ils ne se lisent pas
    correction: Optional[str]  # les mots bien écrits (orthographe)
    raison: str  # chaque correction et sa règle, ou pourquoi les mots ne se lisent pas


def verifier(texte: str, /) -> List[Constat]:
    """Les nombres d'un texte écrits en chiffres et en lettres qui ne
    s'accordent pas, et les nombres en lettres mal écrits ou illisibles.

    >>> verifier("Le loyer est de 1 200 € (mille trois cents euros).")
    [Constat(ligne=1, colonne=17, sorte='desaccord', chiffres='1200,00 EUR', lettres='mille trois cents euros', valeur='1300,00 EUR', correction=None, raison='')]
    """
    return [Constat(*constat) for constat in _verifier(texte)]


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
    "verifier",
    "Constat",
    "ErreurLettrane",
    "__version__",
]
