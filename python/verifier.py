import dataclasses
import json

import lettrane

bail = """Le loyer est de 1 200 € (mille trois cents euros),
le dépôt de garantie de mille cinq cent euros."""
for constat in lettrane.verifier(bail):
    print(json.dumps(dataclasses.asdict(constat), ensure_ascii=False))
