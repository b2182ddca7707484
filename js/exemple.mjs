import { montant, nombre, ordinal } from "lettrane";

console.log(nombre(1971));
console.log(montant("2000000,5"));
console.log(montant(80, { devise: "FRF", suisse: true })); // a number counts whole units
console.log(ordinal(1, { feminin: true }));
try {
    ordinal(0);
} catch (erreur) {
    console.log(erreur.message);
}
