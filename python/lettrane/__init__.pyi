from dataclasses import dataclass
from decimal import Decimal
from typing import List, Literal, NamedTuple

__version__: str

class ErreurLettrane(ValueError):
    code: int
    mot: str | None
    position: int | None

def nombre(
    valeur: int | str,
    /,
    *,
    feminin: bool = False,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """Le nombre entier en toutes lettres."""

def ordinal(
    valeur: int | str,
    /,
    *,
    feminin: bool = False,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
    pluriel: bool = False,
    abrege: bool = False,
) -> str:
    """L'ordinal d'un nombre entier de 1 ou plus."""

def montant(
    valeur: int | str | Decimal,
    /,
    *,
    devise: str = "EUR",
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
    sans_zero: bool = False,
    tronquer: bool = False,
) -> str:
    """Le montant en toutes lettres, avec ses centimes."""

def decimal(
    valeur: int | str | Decimal,
    /,
    *,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """Le nombre décimal en toutes lettres, chaque chiffre tel qu'écrit."""

def lire(mots: str, /, *, corriger: bool = False, rectifiee: bool = False) -> str:
    """Des mots en français relus en chiffres (ou corrigés)."""

def annee(
    valeur: int | str,
    /,
    *,
    centaines: bool = False,
    mil: bool = False,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """L'année en toutes lettres, de 1 à 9999."""

def date(
    texte: str,
    /,
    *,
    acte: bool = False,
    centaines: bool = False,
    mil: bool = False,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """La date en toutes lettres, avec ou sans heure."""

def pourcentage(
    valeur: int | str | Decimal,
    /,
    *,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """Le taux pour cent (ou pour mille, « ‰ ») en toutes lettres."""

def fraction(
    texte: str,
    /,
    *,
    feminin: bool = False,
    septante: bool = False,
    octante: bool = False,
    huitante: bool = False,
    nonante: bool = False,
    belgique: bool = False,
    suisse: bool = False,
    rectifiee: bool = False,
) -> str:
    """La fraction en toutes lettres : « trois quarts », « deux et demi »."""

class Devise(NamedTuple):
    code: str
    unite: str
    unites: str
    sous_unite: str
    sous_unites: str
    chiffres: int

def devises() -> List[Devise]:
    """Les devises que montant() écrit, dans l'ordre de lettrane-cli --devise."""

@dataclass(frozen=True, slots=True)
class Constat:
    """Un constat de verifier(), avec les clés de lettrane-cli --verifier --format=json."""

    ligne: int
    colonne: int
    sorte: Literal["desaccord", "orthographe", "illisible"]
    chiffres: str | None
    lettres: str
    valeur: str | None
    correction: str | None
    raison: str

def verifier(texte: str, /) -> List[Constat]:
    """Les nombres d'un texte dont les chiffres et les lettres ne s'accordent pas, ou mal écrits."""
