"""Time per call of the module lettrane next to num2words (Debian's
python3-num2words) on the same values, and num2words' words that differ from
Lettrane's. Run with the module installed (bench/bibliotheque.sh does it):

    python3 bench_num2words.py [N]
"""

import random
import sys
import time
from decimal import Decimal
from functools import partial

import lettrane
from num2words import num2words

n = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
hasard = random.Random(1971)
# Every size of number below 10^15, as many of each number of digits.
entiers = [hasard.randrange(10 ** (i % 15), 10 ** (i % 15 + 1)) for i in range(n)]
entiers[:8] = [1, 21, 71, 80, 81, 180, 200, 1000000]
montants = [Decimal(v) / 100 for v in entiers]
montants[:4] = [Decimal("1"), Decimal("80"), Decimal("1000000"), Decimal("2000000.5")]

# Each called as a program would: ours as they are, num2words with its options bound.
sortes = [
    ("nombre", entiers, lettrane.nombre, partial(num2words, lang="fr")),
    ("ordinal", entiers, lettrane.ordinal, partial(num2words, lang="fr", to="ordinal")),
    ("montant", montants, lettrane.montant,
     partial(num2words, lang="fr", to="currency", currency="EUR")),
]


def duree_par_appel(fonction, valeurs, tours):
    debut = time.process_time()
    for _ in range(tours):
        for v in valeurs:
            fonction(v)
    return (time.process_time() - debut) / (tours * len(valeurs))


def par_appel(nous, eux, valeurs):
    """The best of three rounds, each of which times both in turn, so that a
    machine whose speed drifts slows them alike."""
    for v in valeurs:
        nous(v)
        eux(v)
    t_nous = t_eux = float("inf")
    for _ in range(3):
        t_nous = min(t_nous, duree_par_appel(nous, valeurs, 20))
        t_eux = min(t_eux, duree_par_appel(eux, valeurs, 1))
    return t_nous, t_eux


print(f"{n} valeurs de 1 à 10^15, meilleur de 3, temps processeur par appel")
print(f"{'':8} {'lettrane':>12} {'num2words':>12} {'rapport':>9}")
differences = []
for nom, valeurs, nous, eux in sortes:
    t_nous, t_eux = par_appel(nous, eux, valeurs)
    print(f"{nom:8} {t_nous * 1e9:9.0f} ns {t_eux * 1e6:9.1f} µs {t_eux / t_nous:8.0f}×")
    for v in valeurs:
        a, b = nous(v), eux(v)
        if a != b:
            differences.append((nom, v, b, a))

# 10^12 is «un billion» in the long scale that num2words follows and «mille
# milliards» in Lettrane's words: both are French, so those values are told
# apart from the wrong ones.
# A part left out (« et zéro centime », « zéro euro et ») or « un » before
# a scale word's ordinal is a choice of style, not a mistake.
def style(eux, nous):
    return nous in (eux + " et zéro centime", "zéro euro et " + eux) or eux == "un " + nous


echelle = [d for d in differences if "billion" in d[2]]
styles = [d for d in differences if "billion" not in d[2] and style(d[2], d[3])]
fausses = [d for d in differences if "billion" not in d[2] and not style(d[2], d[3])]
print(f"\nnum2words écrit autrement {len(differences)} valeurs sur {3 * n} : "
      f"{len(echelle)} avec « billion » pour mille milliards (l'échelle longue),")
print(f"{len(styles)} par un choix de style, et {len(fausses)} fausses ; par exemple :")
vus = {}
for nom, v, b, a in fausses:
    if vus.get(nom, 0) < 5:
        vus[nom] = vus.get(nom, 0) + 1
        print(f"  {nom} {v} : num2words « {b} », lettrane « {a} »")
