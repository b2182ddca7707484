"""The module as a Python caller meets it, installed from its wheel."""

import dataclasses
import inspect
import threading
from decimal import Decimal

import pytest

import lettrane

CAS = [
    (lettrane.nombre, 1971, {}, "mille neuf cent soixante et onze"),
    (lettrane.nombre, "1971", {}, "mille neuf cent soixante et onze"),
    (lettrane.nombre, " -5 ", {}, "moins cinq"),
    (lettrane.nombre, -(2**63), {}, None),
    (lettrane.nombre, "0x7F", {}, "cent vingt-sept"),
    (lettrane.nombre, 21, {"feminin": True}, "vingt et une"),
    (lettrane.nombre, 80, {}, "quatre-vingts"),
    (lettrane.nombre, 71, {"septante": True}, "septante et un"),
    (lettrane.nombre, 80, {"octante": True}, "octante"),
    (lettrane.nombre, 80, {"huitante": True}, "huitante"),
    (lettrane.nombre, 97, {"nonante": True}, "nonante-sept"),
    (lettrane.nombre, 97, {"belgique": True}, "nonante-sept"),
    (lettrane.nombre, 80, {"suisse": True}, "huitante"),
    (lettrane.nombre, 1971, {"rectifiee": True}, "mille-neuf-cent-soixante-et-onze"),
    (lettrane.ordinal, 1, {}, "premier"),
    (lettrane.ordinal, "1", {"feminin": True}, "première"),
    (lettrane.ordinal, 21, {}, "vingt et unième"),
    (lettrane.ordinal, 80, {}, "quatre-vingtième"),
    (lettrane.montant, "2000000,5", {}, "deux millions d'euros et cinquante centimes"),
    (lettrane.montant, "1.40995", {"tronquer": True}, "un euro et quarante et un centimes"),
    (lettrane.montant, Decimal("1000000.99"), {"devise": "XOF", "tronquer": True}, "un million de francs CFA"),
    (lettrane.montant, 1000000, {}, "un million d'euros et zéro centime"),
    # An int counts whole units in every currency.
    (lettrane.montant, 1, {"devise": "tnd"}, "un dinar tunisien et zéro millime"),
    (lettrane.montant, 1500, {"devise": "XOF"}, "mille cinq cents francs CFA"),
    (lettrane.montant, 3, {"devise": "mga"}, "trois ariary et zéro iraimbilanja"),
    (lettrane.montant, Decimal("71.80"), {"devise": "FRF", "suisse": True},
     "septante et un francs et huitante centimes"),
    (lettrane.montant, Decimal("-0.01"), {}, "moins zéro euro et un centime"),
    (lettrane.montant, type("Prix", (Decimal,), {})("1.5"), {}, "un euro et cinquante centimes"),
    (lettrane.ordinal, 2, {"pluriel": True}, "deuxièmes"),
    (lettrane.ordinal, "1", {"abrege": True, "feminin": True}, "1re"),
    (lettrane.montant, 1000, {"sans_zero": True}, "mille euros"),
    (lettrane.montant, "21,5", {"devise": "GBP"}, "vingt et une livres sterling et cinquante pence"),
    (lettrane.montant, "21,5", {"devise": "gbp"}, "vingt et une livres sterling et cinquante pence"),
    (lettrane.montant, Decimal("1.015"), {"devise": "TND"}, "un dinar tunisien et quinze millimes"),
    (lettrane.decimal, "0,05", {}, "zéro virgule zéro cinq"),
    (lettrane.decimal, Decimal("1E+3"), {}, "mille"),
    (lettrane.decimal, Decimal("-71.10"), {"belgique": True}, "moins septante et un virgule dix"),
    (lettrane.decimal, 7, {}, "sept"),
    (lettrane.lire, "deux millions d'euros et cinquante centimes", {}, "2000000,50 EUR"),
    (lettrane.lire, "Vingt et Unième", {}, "21e"),
    (lettrane.lire, "quatre vingt", {"corriger": True}, "quatre-vingts"),
    (lettrane.lire, "un million d’euro", {"corriger": True}, "un million d’euros"),
    (lettrane.lire, "mille neuf cent un", {"corriger": True, "rectifiee": True},
     "mille-neuf-cent-un"),
    # Beyond the texts read on the stack.
    (lettrane.nombre, " " * 300 + "1971", {}, "mille neuf cent soixante et onze"),
    (lettrane.annee, 1980, {}, "mille neuf cent quatre-vingt"),
    (lettrane.annee, "1984", {"centaines": True}, "dix-neuf cent quatre-vingt-quatre"),
    (lettrane.annee, 1990, {"mil": True, "belgique": True}, "mil neuf cent nonante"),
    (lettrane.date, "15 décembre 2026", {}, "le quinze décembre deux mille vingt-six"),
    (lettrane.date, "2027-01-01T00:00", {}, "le premier janvier deux mille vingt-sept à minuit"),
    (lettrane.date, "15/12/2026", {"acte": True}, "l'an deux mille vingt-six, le quinze décembre"),
    (lettrane.pourcentage, "12,5 %", {}, "douze virgule cinq pour cent"),
    (lettrane.pourcentage, 100, {}, "cent pour cent"),
    (lettrane.pourcentage, Decimal("3.75"), {}, "trois virgule soixante-quinze pour cent"),
    (lettrane.fraction, "7/1000000", {}, "sept millionièmes"),
    (lettrane.fraction, "2 1/2", {"feminin": True}, "deux et demie"),
]


@pytest.mark.parametrize("fonction, valeur, options, attendu", CAS)
def test_ecrit_les_mots(fonction, valeur, options, attendu):
    mots = fonction(valeur, **options)
    if attendu is None:
        assert mots.startswith("moins neuf trillions")
    else:
        assert mots == attendu


SOUS_UNITE = "Ce montant a des chiffres sous la plus petite unité de sa devise, qui ne s'écrivent pas..."
DEVISE_INCONNUE = (
    "Lettrane ne connaît pas cette devise "
    "(EUR, FRF, CHF, CAD, USD, GBP, XOF, XAF, XPF, MAD, DZD, TND, CDF, HTG, GNF, "
    "BIF, DJF, KMF, LBP, MGA, MRU, MUR, RWF, SCR, VUV, BEF, LUF)..."
)


ANNEE_HORS = (
    "Ceci n'est pas une année de 1 à 9999 (sans année zéro ; une année avant J.-C. "
    "s'écrit avec son nombre positif)..."
)
DATE_INEXISTANTE = (
    "Cette date n'existe pas : les mois vont de 1 à 12, les jours jusqu'au dernier du mois "
    "(le 29 février n'existe que les années bissextiles), les heures de 0:00 à 23:59 et les "
    "années de 1 à 9999..."
)
FRACTION_INCORRECTE = "Ceci n'est pas une fraction correcte (3/4 ou 2 1/2, d'un dénominateur de 2 ou plus)..."


@pytest.mark.parametrize(
    "fonction, valeur, options, message",
    [
        (lettrane.nombre, "12a", {}, "Ceci n'est pas un nombre entier correct..."),
        (lettrane.nombre, "", {}, "Ceci n'est pas un nombre entier correct..."),
        (lettrane.nombre, "1\0", {}, "Ceci n'est pas un nombre entier correct..."),
        (lettrane.nombre, " " * 300 + "1\0", {}, "Ceci n'est pas un nombre entier correct..."),
        (lettrane.nombre, "1\ud800", {}, "Ce texte contient un caractère que Lettrane ne sait pas lire..."),
        (lettrane.nombre, " " * 300 + "\ud800", {}, "Ce texte contient un caractère que Lettrane ne sait pas lire..."),
        (lettrane.nombre, 2**63, {}, "Ceci n'est pas un nombre entier correct..."),
        (lettrane.nombre, "一", {}, "Ce texte contient un caractère que Lettrane ne sait pas lire..."),
        (lettrane.ordinal, 0, {}, "Seuls les nombres entiers de 1 ou plus ont un ordinal..."),
        (lettrane.montant, "1,2,3", {}, "Ceci n'est pas une valeur monétaire correcte..."),
        (lettrane.montant, Decimal("NaN"), {}, "Ceci n'est pas une valeur monétaire correcte..."),
        # A subclass's str() may hold what Decimal's own never does.
        (lettrane.montant, type("Nul", (Decimal,), {"__str__": lambda self: "1\0"})("1"), {},
         "Ceci n'est pas une valeur monétaire correcte..."),
        (lettrane.montant, 10**17, {}, "Ceci n'est pas une valeur monétaire correcte..."),
        (lettrane.montant, "1.40995", {}, SOUS_UNITE),
        (lettrane.montant, Decimal("1000000.99"), {"devise": "XOF"}, SOUS_UNITE),
        (lettrane.montant, 1, {"devise": "XYZ"}, DEVISE_INCONNUE),
        (lettrane.montant, 1, {"devise": "EUR\0"}, DEVISE_INCONNUE),
        (lettrane.decimal, "1,5e3", {}, "Ceci n'est pas un nombre décimal correct..."),
        # Refused from its exponent, before its digits are written out.
        (lettrane.decimal, Decimal("1e+300000000"), {}, "Ceci n'est pas un nombre décimal correct..."),
        (lettrane.decimal, Decimal("1e-999999999"), {}, "Ceci n'est pas un nombre décimal correct..."),
        (lettrane.lire, "vingt bonjour", {},
         "Ce texte n'est pas un nombre écrit en lettres : mot inconnu « bonjour » (position 7)"),
        (lettrane.annee, 0, {}, ANNEE_HORS),
        (lettrane.annee, "-44", {}, ANNEE_HORS),
        (lettrane.annee, 2**63, {}, ANNEE_HORS),
        (lettrane.date, "29/02/2025", {}, DATE_INEXISTANTE),
        (lettrane.date, "le 15", {},
         "Ceci n'est pas une date correcte (15/12/2026, 2026-12-15 ou 15 décembre 2026)..."),
        (lettrane.pourcentage, "douze", {}, "Ceci n'est pas un pourcentage correct..."),
        (lettrane.fraction, "3/0", {}, FRACTION_INCORRECTE),
        (lettrane.fraction, "3/4\0", {}, FRACTION_INCORRECTE),
    ],
)
def test_leve_valueerror_avec_le_message_francais(fonction, valeur, options, message):
    with pytest.raises(ValueError) as erreur:
        fonction(valeur, **options)
    assert str(erreur.value) == message


@pytest.mark.parametrize(
    "appel, message",
    [
        (lambda: lettrane.montant(1.5), "montant() ne prend pas un float"),
        (lambda: lettrane.nombre(12.5), "nombre() ne prend pas un float : un nombre entier"),
        (lambda: lettrane.nombre(True), "nombre() ne prend pas un bool"),
        (lambda: lettrane.nombre(None), "un nombre entier se donne en int ou en str"),
        (lambda: lettrane.nombre(valeur=1), "nombre() prend une seule valeur"),
        (lambda: lettrane.nombre(), "(0 donnée)"),
        (lambda: lettrane.nombre(1, True), "(2 données)"),
        (lambda: lettrane.nombre(1, inconnue=True), "l'option « inconnue »"),
        (lambda: lettrane.nombre(21, feminine=True), "l'option « feminine »"),
        (lambda: lettrane.montant(1, feminin=True),
         "montant() : l'option « feminin » ne vaut que pour les nombres entiers, les ordinaux et les fractions"),
        (lambda: lettrane.nombre(1, sans_zero=True),
         "nombre() : l'option « sans_zero » ne vaut que pour les montants"),
        (lambda: lettrane.nombre(80, octante=True, huitante=True),
         "nombre() : les options « octante » et « huitante » s'excluent"),
        (lambda: lettrane.ordinal(80, suisse=True, octante=True), "s'excluent"),
        (lambda: lettrane.montant(1, devise=None), "la devise se donne en str"),
        (lambda: lettrane.decimal(0.5), "jamais en float"),
        (lambda: lettrane.decimal(1, feminin=True), "feminin"),
        (lambda: lettrane.lire(21), "des mots se donnent en str"),
        (lambda: lettrane.lire("un", feminin=True), "feminin"),
        (lambda: lettrane.nombre(2, pluriel=True), "pluriel"),
        (lambda: lettrane.annee(1984, acte=True),
         "annee() : l'option « acte » ne vaut que pour les dates"),
        (lambda: lettrane.nombre(1984, centaines=True),
         "nombre() : l'option « centaines » ne vaut que pour les années et les dates"),
        (lambda: lettrane.pourcentage("12", feminin=True), "feminin"),
        (lambda: lettrane.pourcentage(12.5), "jamais en float"),
        (lambda: lettrane.date(20261215), "date() ne prend pas un int : une date se donne en str"),
        (lambda: lettrane.fraction(0.75), "une fraction se donne en str"),
        (lambda: lettrane.annee(1984.0), "une année se donne en int ou en str"),
    ],
)
def test_refuse_les_appels_mal_formes(appel, message):
    with pytest.raises(TypeError) as erreur:
        appel()
    assert message in str(erreur.value)


def test_se_decrit_en_francais():
    assert lettrane.__version__.count(".") == 3
    assert "toutes lettres" in lettrane.nombre.__doc__
    assert "rectifiee" in str(inspect.signature(lettrane.montant))
    assert set(lettrane.__all__) == {
        "nombre", "montant", "ordinal", "decimal", "lire", "annee", "date", "pourcentage",
        "fraction", "devises", "Devise", "ErreurLettrane", "__version__", "verifier",
        "Constat",
    }
    assert "acte" in str(inspect.signature(lettrane.date))
    assert "corriger" in str(inspect.signature(lettrane.lire))


@pytest.mark.parametrize(
    "appel, code, mot, position",
    [
        (lambda: lettrane.lire("cent cent"), -9, "cent", 6),
        (lambda: lettrane.lire("vingt et bonjour"), -9, "bonjour", 10),
        (lambda: lettrane.lire("  "), -9, "", 0),
        # Refused before the library reads it: no word, not the last call's.
        (lambda: lettrane.lire("vingt\0 et un"), -9, None, None),
        (lambda: lettrane.nombre("12a"), -1, None, None),
        (lambda: lettrane.montant(1, devise="XYZ"), -5, None, None),
        (lambda: lettrane.annee("an 2000"), -13, None, None),
        (lambda: lettrane.date("15/12"), -14, None, None),
        (lambda: lettrane.date("31/04/2026"), -15, None, None),
        (lambda: lettrane.pourcentage(""), -16, None, None),
        (lambda: lettrane.fraction("3/1"), -17, None, None),
    ],
)
def test_dit_le_mot_et_sa_position(appel, code, mot, position):
    with pytest.raises(lettrane.ErreurLettrane) as erreur:
        appel()
    assert (erreur.value.code, erreur.value.mot, erreur.value.position) == (code, mot, position)
    assert isinstance(erreur.value, ValueError)


def test_liste_les_devises():
    devises = lettrane.devises()
    assert [d.code for d in devises][:3] == ["EUR", "FRF", "CHF"]
    tnd = devises[11]
    assert tnd == ("TND", "dinar tunisien", "dinars tunisiens", "millime", "millimes", 3)
    assert devises[6].sous_unite == "" and devises[6].chiffres == 0
    assert all(lettrane.montant(1, devise=d.code.lower()).startswith("un") for d in devises)


def test_donne_les_memes_mots_sur_plusieurs_fils():
    fautes = []

    def convertir(suisse, attendu):
        for _ in range(5000):
            if lettrane.nombre(80, suisse=suisse) != attendu:
                fautes.append(attendu)

    fils = [
        threading.Thread(target=convertir, args=(i % 2 == 1, "huitante" if i % 2 else "quatre-vingts"))
        for i in range(4)
    ]
    for f in fils:
        f.start()
    for f in fils:
        f.join()
    assert fautes == []


# A lease with one finding of each sort, and its findings as the command
# line's JSON gives them, fichier left out.
CONTRAT = (
    "\ufeffCONTRAT DE BAIL\r\n"
    "Le loyer mensuel est fixé à 1\u00a0200 € (mille trois cents euros).\r\n"
    "Le dépôt de garantie s’élève à mille cinq cent euros (1 500 €).\r\n"
    "Les charges, soit cent cent euros, sont payables le 5 de chaque mois.\r\n"
)
CONSTATS = [
    {"ligne": 2, "colonne": 29, "sorte": "desaccord", "chiffres": "1200,00 EUR",
     "lettres": "mille trois cents euros", "valeur": "1300,00 EUR", "correction": None, "raison": ""},
    {"ligne": 3, "colonne": 32, "sorte": "orthographe", "chiffres": "1500,00 EUR",
     "lettres": "mille cinq cent euros", "valeur": "1500,00 EUR",
     "correction": "mille cinq cents euros", "raison": "« cinq cent » → « cinq cents » (accord de cent)"},
    {"ligne": 4, "colonne": 19, "sorte": "illisible", "chiffres": None, "lettres": "cent cent euros",
     "valeur": None, "correction": None, "raison": "« cent » inattendu (position 6)"},
]


def test_verifie_un_texte():
    constats = lettrane.verifier(CONTRAT)
    assert [dataclasses.asdict(c) for c in constats] == CONSTATS
    with pytest.raises(dataclasses.FrozenInstanceError):
        constats[0].ligne = 1
    propre = "Le prix est de 1 500 euros (mille cinq cents euros), payable le 3 mars.\n"
    assert lettrane.verifier(propre) == []
    assert lettrane.verifier("") == []


@pytest.mark.parametrize(
    "texte, exception, code",
    [("mille euros \ud800", lettrane.ErreurLettrane, -4), (CONTRAT.encode(), TypeError, None)],
)
def test_refuse_ce_qui_n_est_pas_un_texte(texte, exception, code):
    with pytest.raises(exception) as erreur:
        lettrane.verifier(texte)
    assert getattr(erreur.value, "code", None) == code


def test_verifie_sur_plusieurs_fils():
    # The check lets the GIL go and takes it back for each finding.
    resultats = []

    def verifier():
        for _ in range(50):
            resultats.append([dataclasses.asdict(c) for c in lettrane.verifier(CONTRAT)])

    fils = [threading.Thread(target=verifier) for _ in range(4)]
    for f in fils:
        f.start()
    for f in fils:
        f.join()
    assert len(resultats) == 200 and all(r == CONSTATS for r in resultats)
