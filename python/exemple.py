from decimal import Decimal

import lettrane

print(lettrane.nombre(1971))
print(lettrane.montant("2000000,5"))
print(lettrane.montant(80, devise="FRF", suisse=True))  # an int counts whole units
print(lettrane.ordinal(1, feminin=True))
print(lettrane.decimal(Decimal("3.14")))
print(lettrane.lire("vingt et unième"))
try:
    lettrane.ordinal(0)
except ValueError as erreur:
    print(erreur)
