from decimal import Decimal

__version__: str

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
) -> str:
    """Le montant en toutes lettres, avec ses centimes."""
