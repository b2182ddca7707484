/* The Python module over the C library, in the stable ABI: one wheel for
 * every CPython from 3.10 on, the first whose stable ABI has the fast
 * calling convention and a str's UTF-8 without a copy. */
#define Py_LIMITED_API 0x030A0000
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "TableOptions.h"
#include "lettrane.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* What the module keeps, one per module object (multi-phase
 * initialisation): decimal.Decimal, taken at import, and the module's
 * exception class. */
typedef struct etat {
    PyObject* type_decimal;
    PyObject* type_erreur;
    reprfunc str_decimal; /* Decimal's own str(), taken from its type */
} etat;

static etat* etat_de(PyObject* module) {
    return (etat*)PyModule_GetState(module);
}

/* A TypeError with a message formatted in UTF-8 first: PyErr_Format takes
 * only ASCII formats. */
static PyObject* erreur_type(const char* format, ...) {
    char message[256];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    PyErr_SetString(PyExc_TypeError, message);
    return NULL;
}

/* Raises ErreurLettrane for the error `code`: its message, and its
 * attributes code, mot and position (the word that stopped a reading of
 * words and where it starts, None otherwise). `appel`: the code is that of
 * the thread's last call to the library, whose refusal it may read. */
static PyObject* erreur_de(const etat* e, int code, int appel) {
    lettrane_refus refus = LETTRANE_REFUS_INIT;
    const int lu = appel && code == LETTRANE_ERREUR_MOTS ? lettrane_refus_lecture(&refus) : -1;
    PyObject* exception = PyObject_CallFunction(e->type_erreur, "s",
                                                lu == 0 ? refus.message : lettrane_message(code));
    if (exception == NULL)
        return NULL;
    PyObject* valeurs[3] = {PyLong_FromLong(code), NULL, NULL};
    if (lu == 0) {
        valeurs[1] = PyUnicode_FromString(refus.mot);
        valeurs[2] = PyLong_FromSize_t(refus.position);
    } else {
        valeurs[1] = Py_None;
        valeurs[2] = Py_None;
        Py_INCREF(Py_None);
        Py_INCREF(Py_None);
    }
    static const char* const noms[3] = {"code", "mot", "position"};
    int echec = 0;
    for (int i = 0; i < 3; ++i) {
        echec = echec || valeurs[i] == NULL ||
                PyObject_SetAttrString(exception, noms[i], valeurs[i]) < 0;
        Py_XDECREF(valeurs[i]);
    }
    if (!echec)
        PyErr_SetObject(e->type_erreur, exception);
    Py_DECREF(exception);
    return NULL;
}

/* An error found here, before any call. */
static PyObject* erreur(const etat* e, int code) {
    return erreur_de(e, code, 0);
}

/* The error that a call to the library has just returned. */
static PyObject* erreur_appel(const etat* e, int code) {
    return erreur_de(e, code, 1);
}

/* The library writes ISO 8859-1 for us: one byte a character, Python's
 * quickest text to make. */
static PyObject* mots_de(int n, const char* mots) {
    return PyUnicode_DecodeLatin1(mots, n, NULL);
}

/* The words of UTF-8 text without a NUL, read from the library's own buffer:
 * no copy, and no second call for long words. */
static PyObject* ecrire_utf8(const etat* e, lettrane_sorte sorte, const char* utf8,
                             Py_ssize_t taille, const lettrane_options* options) {
    const char* mots;
    const int n = lettrane_ecrire_latin1(sorte, utf8, (size_t)taille, options, &mots);
    if (n < 0)
        return erreur_appel(e, n);
    /* Corrected words keep a typographic apostrophe as typed: Windows-1252's
     * 0x92, which is no letter of ISO 8859-1. */
    return sorte == LETTRANE_LIRE ? PyUnicode_Decode(mots, n, "cp1252", NULL) : mots_de(n, mots);
}

/* A text that is no value of its kind. */
static int erreur_de_sorte(lettrane_sorte sorte) {
    switch (sorte) {
    case LETTRANE_MONTANT:
        return LETTRANE_ERREUR_MONTANT;
    case LETTRANE_DECIMAL:
        return LETTRANE_ERREUR_DECIMAL;
    case LETTRANE_LIRE:
        return LETTRANE_ERREUR_MOTS;
    case LETTRANE_ANNEE:
        return LETTRANE_ERREUR_ANNEE;
    case LETTRANE_DATE:
        return LETTRANE_ERREUR_DATE;
    case LETTRANE_POURCENTAGE:
        return LETTRANE_ERREUR_POURCENTAGE;
    case LETTRANE_FRACTION:
        return LETTRANE_ERREUR_FRACTION;
    default:
        return LETTRANE_ERREUR_ENTIER;
    }
}

/* The words of a str; a NUL in it makes it no number, a lone surrogate
 * unreadable. From 3.10, the str's own UTF-8: no bytes object to make.
 * `sans_nul`: the str comes from code that writes none (decimal.Decimal's
 * own str()), not looked for. */
static PyObject* ecrire_texte(const etat* e, lettrane_sorte sorte, PyObject* texte,
                              const lettrane_options* options, int sans_nul) {
    Py_ssize_t taille;
    const char* utf8 = PyUnicode_AsUTF8AndSize(texte, &taille);
    if (utf8 == NULL) {
        PyErr_Clear();
        return erreur(e, LETTRANE_ERREUR_ILLISIBLE);
    }
    return !sans_nul && (size_t)taille != strlen(utf8)
               ? erreur(e, erreur_de_sorte(sorte))
               : ecrire_utf8(e, sorte, utf8, taille, options);
}

static PyObject* ecrire_valeur(const etat* e, lettrane_sorte sorte, long long valeur,
                               const lettrane_options* options) {
    char mots[512];
    const int n = lettrane_ecrire_valeur(sorte, valeur, options, mots, sizeof mots);
    return n < 0 ? erreur_appel(e, n) : mots_de(n, mots);
}

/* The module's functions, each a kind of the library; a bit each, for the
 * options they take. */
enum {
    NOMBRE = 1,
    ORDINAL = 2,
    MONTANT = 4,
    DECIMAL = 8,
    LIRE = 16,
    ANNEE = 32,
    DATE = 64,
    POURCENTAGE = 128,
    FRACTION = 256,
    /* The kinds that take a decimal.Decimal, and those that take a str only. */
    AVEC_DECIMAL = MONTANT | DECIMAL | POURCENTAGE,
    TEXTE_SEUL = LIRE | DATE | FRACTION,
};

typedef struct fonction {
    const char* nom;
    lettrane_sorte sorte;
    unsigned bit;
} fonction;

static const fonction F_NOMBRE = {"nombre", LETTRANE_NOMBRE, NOMBRE};
static const fonction F_ORDINAL = {"ordinal", LETTRANE_ORDINAL, ORDINAL};
static const fonction F_MONTANT = {"montant", LETTRANE_MONTANT, MONTANT};
static const fonction F_DECIMAL = {"decimal", LETTRANE_DECIMAL, DECIMAL};
static const fonction F_LIRE = {"lire", LETTRANE_LIRE, LIRE};
static const fonction F_ANNEE = {"annee", LETTRANE_ANNEE, ANNEE};
static const fonction F_DATE = {"date", LETTRANE_DATE, DATE};
static const fonction F_POURCENTAGE = {"pourcentage", LETTRANE_POURCENTAGE, POURCENTAGE};
static const fonction F_FRACTION = {"fraction", LETTRANE_FRACTION, FRACTION};

/* Reads one value given without its name and the keyword options into
 * `options`; for montant(), `devise` keeps the currency code's bytes alive
 * until the call ends. 0, or -1 with the exception set. */
static int lire_appel(const fonction* f, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                      PyObject** devise, lettrane_options* options) {
    if (nargs != 1) {
        erreur_type("%s() prend une seule valeur, donnée sans son nom (%zd donnée%s)", f->nom,
                    nargs, nargs > 1 ? "s" : "");
        return -1;
    }
    /* No option, none to refuse: most calls, spared the table. */
    if (kwnames == NULL)
        return 0;
    const Py_ssize_t nombre_options = PyTuple_Size(kwnames);
    for (Py_ssize_t i = 0; i < nombre_options; ++i) {
        PyObject* nom = PyTuple_GetItem(kwnames, i);
        PyObject* valeur = args[nargs + i];
        if (f->bit == MONTANT && PyUnicode_CompareWithASCIIString(nom, "devise") == 0) {
            if (!PyUnicode_Check(valeur)) {
                erreur_type("%s() : la devise se donne en str", f->nom);
                return -1;
            }
            Py_XDECREF(*devise);
            *devise = PyUnicode_AsUTF8String(valeur);
            if (*devise == NULL)
                return -1;
            continue;
        }
        /* The option table's answer, in every front-end's words. */
        PyObject* octets = PyUnicode_AsUTF8String(nom);
        if (octets == NULL)
            return -1;
        const char* refus = NULL;
        const unsigned drapeaux = lettrane_option_nommee(f->sorte, PyBytes_AsString(octets),
                                                         LETTRANE_NOMS_PYTHON, &refus);
        if (drapeaux == 0) {
            if (refus != NULL)
                erreur_type("%s() : %s", f->nom, refus);
            else
                erreur_type("%s() ne connaît pas l'option « %s »", f->nom,
                            PyBytes_AsString(octets));
            Py_DECREF(octets);
            return -1;
        }
        Py_DECREF(octets);
        const int vrai = PyObject_IsTrue(valeur);
        if (vrai < 0)
            return -1;
        if (vrai)
            options->drapeaux |= drapeaux;
    }
    const char* exclues = lettrane_options_exclues(options->drapeaux, LETTRANE_NOMS_PYTHON);
    if (exclues != NULL) {
        erreur_type("%s() : %s", f->nom, exclues);
        return -1;
    }
    return 0;
}

/* How many of its smallest unit a currency's unit holds, by its code in any
 * case (NULL: the euro's): 100 for EUR, 1000 for TND, 5 for MGA, 1 for XOF.
 * An unknown code gives 1, and the library refuses the code. */
static long long sous_unites(const char* code) {
    if (code == NULL)
        code = "EUR";
    for (const lettrane_devise* const* d = lettrane_devises(); *d != NULL; ++d) {
        const char* a = (*d)->code;
        const char* b = code;
        while (*a != '\0' && (*b == *a || *b == *a - 'A' + 'a')) {
            ++a;
            ++b;
        }
        if (*a == '\0' && *b == '\0')
            return (*d)->par_unite;
    }
    return 1;
}

static int est_entier(PyObject* valeur) {
    return PyLong_Check(valeur) && !PyBool_Check(valeur);
}

/* Longest fixed-point text of a Decimal worth formatting: a decimal number
 * has 19 digits before its separator and 18 after at most. */
#define DECIMAL_MAX 64

/* Whether a Decimal's fixed-point text would be at most DECIMAL_MAX long,
 * from its digits and exponent, before any formatting: 1E+300000000 would
 * take seconds and hundreds of megabytes. 1, 0, or -1 with the exception
 * set; NaN and the infinities are short. */
static int decimal_court(PyObject* valeur) {
    PyObject* tuple = PyObject_CallMethod(valeur, "as_tuple", NULL);
    if (tuple == NULL)
        return -1;
    PyObject* chiffres = PyObject_GetAttrString(tuple, "digits");
    PyObject* exposant = PyObject_GetAttrString(tuple, "exponent");
    Py_DECREF(tuple);
    int court = -1;
    if (chiffres != NULL && exposant != NULL) {
        if (!PyLong_Check(exposant)) {
            court = 1;
        } else {
            const long long e = PyLong_AsLongLong(exposant);
            const long long n = (long long)PyObject_Length(chiffres);
            if (!PyErr_Occurred() && n >= 0) {
                const long long avant = n + e > 0 ? n + e : 1;
                court = e < -DECIMAL_MAX || avant > DECIMAL_MAX ||
                                avant + (e < 0 ? -e : 0) > DECIMAL_MAX
                            ? 0
                            : 1;
            }
        }
    }
    Py_XDECREF(chiffres);
    Py_XDECREF(exposant);
    return court;
}

/* A Decimal, by its text: str() for amounts, whose reader takes exponents;
 * fixed-point for decimal numbers, whose digits are written one by one.
 * `exact`: of the type itself, whose text holds no NUL; a subclass's
 * __str__ or __format__ may write anything. */
static PyObject* ecrire_decimal(const etat* e, const fonction* f, PyObject* valeur,
                                const lettrane_options* options, int exact) {
    PyObject* texte;
    if (f->bit == MONTANT) {
        /* The type's own str() straight away: it calls no Python code and
         * makes a str, what PyObject_Str checks for. */
        texte = exact ? e->str_decimal(valeur) : PyObject_Str(valeur);
    } else {
        const int court = decimal_court(valeur);
        if (court <= 0)
            return court < 0 ? NULL : erreur(e, erreur_de_sorte(f->sorte));
        PyObject* format = PyUnicode_FromString("f");
        texte = format == NULL ? NULL : PyObject_Format(valeur, format);
        Py_XDECREF(format);
    }
    if (texte == NULL)
        return NULL;
    PyObject* resultat = ecrire_texte(e, f->sorte, texte, options, exact);
    Py_DECREF(texte);
    return resultat;
}

/* The words of the one value of a call, by its type. */
static PyObject* ecrire(const etat* e, const fonction* f, PyObject* valeur,
                        const lettrane_options* options) {
    /* The exact type first: the common one for amounts, and the quickest test. */
    if ((f->bit & AVEC_DECIMAL) != 0 && Py_TYPE(valeur) == (PyTypeObject*)e->type_decimal)
        return ecrire_decimal(e, f, valeur, options, 1);
    if ((f->bit & TEXTE_SEUL) == 0 && est_entier(valeur)) {
        int depasse = 0;
        const long long n = PyLong_AsLongLongAndOverflow(valeur, &depasse);
        if (f->bit != MONTANT)
            return depasse != 0 ? erreur(e, erreur_de_sorte(f->sorte))
                                : ecrire_valeur(e, f->sorte, n, options);
        /* Whole units, as a person writes them, to the currency's smallest
         * unit, which the library counts. */
        const long long par_unite = sous_unites(options->devise);
        if (depasse != 0 || n > INT64_MAX / par_unite || n < INT64_MIN / par_unite)
            return erreur(e, LETTRANE_ERREUR_MONTANT);
        return ecrire_valeur(e, LETTRANE_MONTANT, n * par_unite, options);
    }
    if (PyUnicode_Check(valeur))
        return ecrire_texte(e, f->sorte, valeur, options, 0);
    if ((f->bit & AVEC_DECIMAL) != 0 && PyObject_IsInstance(valeur, e->type_decimal) == 1)
        return ecrire_decimal(e, f, valeur, options, 0);
    /* The type refused, named: a float is no integer, a bool no number. */
    PyObject* nom = PyObject_GetAttrString((PyObject*)Py_TYPE(valeur), "__name__");
    PyObject* octets = nom == NULL ? NULL : PyUnicode_AsUTF8String(nom);
    Py_XDECREF(nom);
    if (octets == NULL)
        return NULL;
    erreur_type("%s() ne prend pas un %s : %s", f->nom, PyBytes_AsString(octets),
                f->bit == LIRE          ? "des mots se donnent en str"
                : f->bit == MONTANT     ? "un montant se donne en int, en str ou en "
                                          "decimal.Decimal, jamais en float"
                : f->bit == DECIMAL     ? "un nombre décimal se donne en str, en int ou en "
                                          "decimal.Decimal, jamais en float"
                : f->bit == ANNEE       ? "une année se donne en int ou en str"
                : f->bit == DATE        ? "une date se donne en str"
                : f->bit == POURCENTAGE ? "un pourcentage se donne en str, en int ou en "
                                          "decimal.Decimal, jamais en float"
                : f->bit == FRACTION    ? "une fraction se donne en str"
                                        : "un nombre entier se donne en int ou en str");
    Py_DECREF(octets);
    return NULL;
}

static PyObject* appeler(const etat* e, const fonction* f, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = LETTRANE_LATIN1;
    PyObject* devise = NULL;
    PyObject* resultat = NULL;
    if (lire_appel(f, args, nargs, kwnames, &devise, &options) == 0) {
        if (devise != NULL) {
            options.devise = PyBytes_AsString(devise);
            /* A NUL inside is no currency's code. */
            if ((size_t)PyBytes_Size(devise) != strlen(options.devise))
                options.devise = "";
        }
        resultat = ecrire(e, f, args[0], &options);
    }
    Py_XDECREF(devise);
    return resultat;
}

/* The library's currencies as tuples (code, unite, unites, sous_unite,
 * sous_unites, chiffres); the package makes them named tuples. */
static PyObject* devises(PyObject* module, PyObject* inutile) {
    (void)module;
    (void)inutile;
    PyObject* liste = PyList_New(0);
    if (liste == NULL)
        return NULL;
    for (const lettrane_devise* const* d = lettrane_devises(); *d != NULL; ++d) {
        PyObject* devise = Py_BuildValue("(sssssi)", (*d)->code, (*d)->unite, (*d)->unites,
                                         (*d)->sous_unite, (*d)->sous_unites, (*d)->chiffres);
        if (devise == NULL || PyList_Append(liste, devise) < 0) {
            Py_XDECREF(devise);
            Py_DECREF(liste);
            return NULL;
        }
        Py_DECREF(devise);
    }
    return liste;
}

/* A check's findings, gathered while the GIL is let go: the rappel takes it
 * back for each one. */
typedef struct collecte {
    PyThreadState* fil;
    PyObject* liste;
    int echec; /* a Python error is set */
} collecte;

static const char* nom_de_sorte(lettrane_sorte_constat sorte) {
    switch (sorte) {
    case LETTRANE_CONSTAT_DESACCORD:
        return "desaccord";
    case LETTRANE_CONSTAT_ORTHOGRAPHE:
        return "orthographe";
    case LETTRANE_CONSTAT_ILLISIBLE:
        return "illisible";
    }
    return "inconnue";
}

/* Each finding as a tuple in the order of the JSON's keys, fichier left
 * out: (ligne, colonne, sorte, chiffres, lettres, valeur, correction,
 * raison). */
static int recevoir(const lettrane_constat* c, void* donnees) {
    collecte* k = (collecte*)donnees;
    PyEval_RestoreThread(k->fil);
    PyObject* constat = Py_BuildValue("(nnszszzs)", (Py_ssize_t)c->ligne, (Py_ssize_t)c->colonne,
                                      nom_de_sorte(c->sorte), c->chiffres, c->lettres, c->valeur,
                                      c->correction, c->raison);
    k->echec = constat == NULL || PyList_Append(k->liste, constat) < 0;
    Py_XDECREF(constat);
    k->fil = PyEval_SaveThread();
    return k->echec;
}

static PyObject* verifier(PyObject* module, PyObject* texte) {
    const etat* e = etat_de(module);
    if (!PyUnicode_Check(texte))
        return erreur_type("verifier() prend un str");
    Py_ssize_t taille;
    /* The str's own UTF-8, which stays while the str does: the caller holds it. */
    const char* utf8 = PyUnicode_AsUTF8AndSize(texte, &taille);
    if (utf8 == NULL) {
        PyErr_Clear();
        return erreur(e, LETTRANE_ERREUR_ILLISIBLE);
    }
    collecte k = {NULL, PyList_New(0), 0};
    if (k.liste == NULL)
        return NULL;
    k.fil = PyEval_SaveThread();
    const int n = lettrane_verifier(utf8, (size_t)taille, NULL, recevoir, &k);
    PyEval_RestoreThread(k.fil);
    if (k.echec || n < 0) {
        Py_DECREF(k.liste);
        return k.echec ? NULL : erreur_appel(e, n);
    }
    return k.liste;
}

#define FONCTION(nom_c, descripteur)                                                               \
    static PyObject* nom_c(PyObject* module, PyObject* const* args, Py_ssize_t nargs,              \
                           PyObject* kwnames) {                                                    \
        return appeler(etat_de(module), &descripteur, args, nargs, kwnames);                       \
    }
FONCTION(nombre, F_NOMBRE)
FONCTION(ordinal, F_ORDINAL)
FONCTION(montant, F_MONTANT)
FONCTION(decimal, F_DECIMAL)
FONCTION(lire, F_LIRE)
FONCTION(annee, F_ANNEE)
FONCTION(date, F_DATE)
FONCTION(pourcentage, F_POURCENTAGE)
FONCTION(fraction, F_FRACTION)

PyDoc_STRVAR(
    doc_nombre,
    "nombre($module, valeur, /, *, feminin=False, septante=False, octante=False,\n"
    "       huitante=False, nonante=False, belgique=False, suisse=False, rectifiee=False)\n"
    "--\n"
    "\n"
    "Le nombre entier en toutes lettres : un int de 64 bits signé, ou un texte lu\n"
    "comme la ligne de commande le lit (espaces, hexadécimal 0x7F, exposant).\n"
    "\n"
    "    >>> nombre(1971)\n"
    "    'mille neuf cent soixante et onze'\n"
    "\n"
    "feminin écrit « une » pour un final ; septante, octante, huitante, nonante\n"
    "(belgique : septante et nonante ; suisse : septante, huitante et nonante) ;\n"
    "rectifiee : l'orthographe de 1990 (vingt-et-un).\n"
    "Lève ValueError, avec le message en français, pour un texte qui ne se lit pas.");

PyDoc_STRVAR(
    doc_ordinal,
    "ordinal($module, valeur, /, *, feminin=False, septante=False, octante=False,\n"
    "        huitante=False, nonante=False, belgique=False, suisse=False, rectifiee=False,\n"
    "        pluriel=False, abrege=False)\n"
    "--\n"
    "\n"
    "L'ordinal d'un nombre entier de 1 ou plus, en int ou en texte.\n"
    "\n"
    "    >>> ordinal(21)\n"
    "    'vingt et unième'\n"
    "    >>> ordinal(1, feminin=True)\n"
    "    'première'\n"
    "    >>> ordinal(2, abrege=True, pluriel=True)\n"
    "    '2es'\n"
    "\n"
    "pluriel : premiers, deuxièmes ; abrege : 1er, 1re, 2e. Les autres options\n"
    "sont celles de nombre(). Lève ValueError sous 1.");

PyDoc_STRVAR(
    doc_montant,
    "montant($module, valeur, /, *, devise='EUR', septante=False, octante=False,\n"
    "        huitante=False, nonante=False, belgique=False, suisse=False, rectifiee=False,\n"
    "        sans_zero=False, tronquer=False)\n"
    "--\n"
    "\n"
    "Le montant en toutes lettres, avec ses centimes : un int (des unités), un\n"
    "decimal.Decimal, ou un texte où la virgule comme le point séparent les\n"
    "centimes. Jamais un float, qui ne tient pas les centimes exactement.\n"
    "\n"
    "    >>> montant('2000000,5')\n"
    "    \"deux millions d'euros et cinquante centimes\"\n"
    "\n"
    "devise : le code ISO 4217 en capitales, 'EUR', 'FRF', 'CHF', 'CAD', 'USD',\n"
    "'GBP', 'XOF', 'XAF', 'XPF', 'MAD', 'DZD', 'TND', 'CDF', 'HTG' ou 'GNF' ;\n"
    "sans_zero : sans la partie nulle (« mille euros », « cinquante centimes ») ;\n"
    "tronquer : les chiffres sous la plus petite unité de la devise (1,019 €,\n"
    "0,5 franc CFA) laissés de côté, plutôt que ValueError.\n"
    "Les autres options sont celles de nombre(), sauf feminin : le genre vient\n"
    "de la devise. Lève ValueError pour un texte qui ne se lit pas ou une\n"
    "devise inconnue.");

PyDoc_STRVAR(doc_decimal,
             "decimal($module, valeur, /, *, septante=False, octante=False, huitante=False,\n"
             "        nonante=False, belgique=False, suisse=False, rectifiee=False)\n"
             "--\n"
             "\n"
             "Le nombre décimal en toutes lettres, chaque chiffre après la virgule tel\n"
             "qu'écrit (18 au plus) : un texte où la virgule comme le point séparent\n"
             "les décimales, un decimal.Decimal ou un int. Jamais un float.\n"
             "\n"
             "    >>> decimal('0,05')\n"
             "    'zéro virgule zéro cinq'\n"
             "\n"
             "Les options sont celles de nombre(), sauf feminin.");

PyDoc_STRVAR(doc_lire,
             "lire($module, mots, /, *, corriger=False, rectifiee=False)\n"
             "--\n"
             "\n"
             "Des mots en français relus en chiffres, comme lettrane-cli --lire : un\n"
             "nombre, un ordinal, un décimal ou un montant, malgré les majuscules, les\n"
             "accents et traits d'union manquants, un « et » oublié ou un accord fautif.\n"
             "\n"
             "    >>> lire(\"deux millions d'euros et cinquante centimes\")\n"
             "    '2000000,50 EUR'\n"
             "    >>> lire('vingt et unième')\n"
             "    '21e'\n"
             "    >>> lire('quatre vingt', corriger=True)\n"
             "    'quatre-vingts'\n"
             "\n"
             "corriger : les mots corrects plutôt que les chiffres (rectifiee : dans\n"
             "l'orthographe de 1990). Lève ValueError pour un texte qui n'est pas un\n"
             "nombre en lettres.");

PyDoc_STRVAR(doc_verifier,
             "verifier($module, texte, /)\n"
             "--\n"
             "\n"
             "Les constats d'un texte, comme lettrane-cli --verifier --format=json : les\n"
             "nombres écrits en chiffres et en lettres qui ne s'accordent pas, et les\n"
             "nombres en lettres mal orthographiés ou illisibles, en tuples (ligne,\n"
             "colonne, sorte, chiffres, lettres, valeur, correction, raison) ; le\n"
             "paquet en fait des Constat.");

PyDoc_STRVAR(doc_annee,
             "annee($module, valeur, /, *, centaines=False, mil=False, septante=False,\n"
             "      octante=False, huitante=False, nonante=False, belgique=False, suisse=False,\n"
             "      rectifiee=False)\n"
             "--\n"
             "\n"
             "L'année en toutes lettres, de 1 à 9999, en int ou en texte ; « cent » et\n"
             "« vingt » y restent invariables.\n"
             "\n"
             "    >>> annee(1980)\n"
             "    'mille neuf cent quatre-vingt'\n"
             "    >>> annee('1984', centaines=True)\n"
             "    'dix-neuf cent quatre-vingt-quatre'\n"
             "\n"
             "centaines : de 1100 à 1999 en centaines ; mil : « mil » pour « mille » de\n"
             "1001 à 1999, comme les actes anciens. Les autres options sont celles de\n"
             "nombre(), sauf feminin. Lève ErreurLettrane hors de 1 à 9999.");

PyDoc_STRVAR(doc_date, "date($module, texte, /, *, acte=False, centaines=False, mil=False,\n"
                       "     septante=False, octante=False, huitante=False, nonante=False,\n"
                       "     belgique=False, suisse=False, rectifiee=False)\n"
                       "--\n"
                       "\n"
                       "La date en toutes lettres : '15/12/2026', '15.12.2026', '2026-12-15' ou\n"
                       "'15 décembre 2026', suivie ou non d'une heure ('14:30', '14h30').\n"
                       "\n"
                       "    >>> date('1/1/2027')\n"
                       "    'le premier janvier deux mille vingt-sept'\n"
                       "    >>> date('15/12/2026', acte=True)\n"
                       "    \"l'an deux mille vingt-six, le quinze décembre\"\n"
                       "\n"
                       "acte : la forme des actes notariés ; centaines et mil : l'année comme\n"
                       "annee() l'écrit. Lève ErreurLettrane pour une date qui n'existe pas\n"
                       "(31/04, 29/02 d'une année commune) ou un texte qui n'est pas une date.");

PyDoc_STRVAR(doc_pourcentage,
             "pourcentage($module, valeur, /, *, septante=False, octante=False,\n"
             "            huitante=False, nonante=False, belgique=False, suisse=False,\n"
             "            rectifiee=False)\n"
             "--\n"
             "\n"
             "Le taux en toutes lettres : un texte ('12,5 %', '12,5', '2 ‰'), un int de\n"
             "pour cent ou un decimal.Decimal. Jamais un float.\n"
             "\n"
             "    >>> pourcentage('12,5 %')\n"
             "    'douze virgule cinq pour cent'\n"
             "\n"
             "Les options sont celles de nombre(), sauf feminin.");

PyDoc_STRVAR(doc_fraction,
             "fraction($module, texte, /, *, feminin=False, septante=False, octante=False,\n"
             "         huitante=False, nonante=False, belgique=False, suisse=False,\n"
             "         rectifiee=False)\n"
             "--\n"
             "\n"
             "La fraction en toutes lettres : '3/4', '2 1/2', '½'.\n"
             "\n"
             "    >>> fraction('3/4')\n"
             "    'trois quarts'\n"
             "    >>> fraction('2 1/2', feminin=True)\n"
             "    'deux et demie'\n"
             "\n"
             "feminin : la partie entière et le « demi » qui la suit au féminin\n"
             "(« deux heures et demie ») ; les noms des fractions restent masculins.\n"
             "Lève ErreurLettrane pour un dénominateur de 0 ou 1.");

static PyMethodDef fonctions[] = {
    {"nombre", (PyCFunction)(void (*)(void))nombre, METH_FASTCALL | METH_KEYWORDS, doc_nombre},
    {"ordinal", (PyCFunction)(void (*)(void))ordinal, METH_FASTCALL | METH_KEYWORDS, doc_ordinal},
    {"montant", (PyCFunction)(void (*)(void))montant, METH_FASTCALL | METH_KEYWORDS, doc_montant},
    {"decimal", (PyCFunction)(void (*)(void))decimal, METH_FASTCALL | METH_KEYWORDS, doc_decimal},
    {"lire", (PyCFunction)(void (*)(void))lire, METH_FASTCALL | METH_KEYWORDS, doc_lire},
    {"verifier", verifier, METH_O, doc_verifier},

    {"annee", (PyCFunction)(void (*)(void))annee, METH_FASTCALL | METH_KEYWORDS, doc_annee},
    {"date", (PyCFunction)(void (*)(void))date, METH_FASTCALL | METH_KEYWORDS, doc_date},
    {"pourcentage", (PyCFunction)(void (*)(void))pourcentage, METH_FASTCALL | METH_KEYWORDS,
     doc_pourcentage},
    {"fraction", (PyCFunction)(void (*)(void))fraction, METH_FASTCALL | METH_KEYWORDS,
     doc_fraction},
    {"devises", devises, METH_NOARGS,
     "devises($module, /)\n--\n\nLes devises des montants, en tuples (code, unite, unites, "
     "sous_unite, sous_unites, chiffres)."},
    {NULL, NULL, 0, NULL},
};

static int executer(PyObject* module) {
    etat* e = etat_de(module);
    PyObject* module_decimal = PyImport_ImportModule("decimal");
    if (module_decimal == NULL)
        return -1;
    e->type_decimal = PyObject_GetAttrString(module_decimal, "Decimal");
    Py_DECREF(module_decimal);
    if (e->type_decimal == NULL)
        return -1;
    e->str_decimal = (reprfunc)PyType_GetSlot((PyTypeObject*)e->type_decimal, Py_tp_str);
    if (e->str_decimal == NULL) {
        PyErr_SetString(PyExc_ImportError, "decimal.Decimal sans str()");
        return -1;
    }
    e->type_erreur = PyErr_NewExceptionWithDoc(
        "lettrane.ErreurLettrane",
        "Un texte ou une valeur qui ne s'écrit pas : son message en français, et\n"
        "code (celui de lettrane.h), mot et position (le mot qui arrête une lecture\n"
        "de mots et sa place, en caractères depuis 1 ; None sinon).",
        PyExc_ValueError, NULL);
    if (e->type_erreur == NULL)
        return -1;
    if (PyModule_AddObjectRef(module, "ErreurLettrane", e->type_erreur) < 0)
        return -1;
    return PyModule_AddStringConstant(module, "__version__", lettrane_version());
}

static int parcourir(PyObject* module, visitproc visit, void* arg) {
    etat* e = etat_de(module);
    Py_VISIT(e->type_decimal);
    Py_VISIT(e->type_erreur);
    return 0;
}

static int vider(PyObject* module) {
    etat* e = etat_de(module);
    Py_CLEAR(e->type_decimal);
    Py_CLEAR(e->type_erreur);
    return 0;
}

static void liberer(void* module) {
    vider((PyObject*)module);
}

static PyModuleDef_Slot etapes[] = {
    {Py_mod_exec, (void*)executer},
    {0, NULL},
};

static struct PyModuleDef definition = {
    PyModuleDef_HEAD_INIT,
    "lettrane._lettrane",
    "Les nombres et les montants en toutes lettres, en français, et relus.",
    sizeof(etat),
    fonctions,
    etapes,
    parcourir,
    vider,
    liberer,
};

PyMODINIT_FUNC PyInit__lettrane(void) {
    return PyModuleDef_Init(&definition);
}
