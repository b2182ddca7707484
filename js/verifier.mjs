import { verifier } from "lettrane";

const bail = `Le loyer est de 1 200 € (mille trois cents euros),
le dépôt de garantie de mille cinq cent euros.`;
for (const constat of verifier(bail)) console.log(JSON.stringify(constat));
