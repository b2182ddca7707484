/* The Python module over the C library, in the stable ABI: one wheel for
 * every CPython from 3.8 on. */
#define Py_LIMITED_API 0x03080000
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "lettrane.h"

#include <string.h>

/* The fast calling convention, as it has stood since 3.7: the stable ABI
 * took it in at 3.10 without a change, and the 3.8 headers keep its flag
 * out of sight only. It spares each call a tuple of its arguments. */
#ifndef METH_FASTCALL
#define METH_FASTCALL 0x0080
#endif

/* decimal.Decimal, taken at import. */
static PyObject* type_decimal;

/* The longest text read on the stack; a longer one takes its UTF-8 from Python. */
#define TEXTE_COURT 256

static PyObject* erreur(int code) {
    PyErr_SetString(PyExc_ValueError, lettrane_message(code));
    return NULL;
}

/* The library writes ISO 8859-1 for us: one byte a character, Python's
 * quickest text to make. */
static PyObject* mots_de(int n, const char* mots) {
    return PyUnicode_DecodeLatin1(mots, n, NULL);
}

/* The words of UTF-8 text, NUL-terminated, with a buffer of the right size
 * when the stack's is short. */
static PyObject* ecrire_utf8(lettrane_sorte sorte, const char* utf8,
                             const lettrane_options* options) {
    char mots[512];
    int n = lettrane_ecrire(sorte, utf8, options, mots, sizeof mots);
    if (n < 0)
        return erreur(n);
    if ((size_t)n < sizeof mots)
        return mots_de(n, mots);
    char* grand = PyMem_Malloc((size_t)n + 1);
    if (grand == NULL)
        return PyErr_NoMemory();
    n = lettrane_ecrire(sorte, utf8, options, grand, (size_t)n + 1);
    PyObject* resultat = n < 0 ? erreur(n) : mots_de(n, grand);
    PyMem_Free(grand);
    return resultat;
}

/* The UTF-8 of code points, ending with NUL; 0 when a NUL among them would
 * end the text early. Surrogates go over as they are, for the library to
 * refuse. */
static int utf8_de(const Py_UCS4* points, Py_ssize_t longueur, char* utf8) {
    char* o = utf8;
    for (Py_ssize_t i = 0; i < longueur; ++i) {
        const Py_UCS4 c = points[i];
        if (c == 0) {
            return 0;
        } else if (c < 0x80) {
            *o++ = (char)c;
        } else if (c < 0x800) {
            *o++ = (char)(0xC0 | (c >> 6));
            *o++ = (char)(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *o++ = (char)(0xE0 | (c >> 12));
            *o++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *o++ = (char)(0x80 | (c & 0x3F));
        } else {
            *o++ = (char)(0xF0 | (c >> 18));
            *o++ = (char)(0x80 | ((c >> 12) & 0x3F));
            *o++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *o++ = (char)(0x80 | (c & 0x3F));
        }
    }
    *o = '\0';
    return 1;
}

static int erreur_de_sorte(lettrane_sorte sorte) {
    return sorte == LETTRANE_MONTANT ? LETTRANE_ERREUR_MONTANT : LETTRANE_ERREUR_ENTIER;
}

/* The words of a str. A short one is read into the stack, sparing Python a
 * bytes object; a NUL in it makes it no number. */
static PyObject* ecrire_texte(lettrane_sorte sorte, PyObject* texte,
                              const lettrane_options* options) {
    const Py_ssize_t longueur = PyUnicode_GetLength(texte);
    if (longueur < 0)
        return NULL;
    if (longueur <= TEXTE_COURT) {
        Py_UCS4 points[TEXTE_COURT];
        char utf8[4 * TEXTE_COURT + 1];
        if (longueur > 0 && PyUnicode_AsUCS4(texte, points, TEXTE_COURT, 0) == NULL)
            return NULL;
        if (!utf8_de(points, longueur, utf8))
            return erreur(erreur_de_sorte(sorte));
        return ecrire_utf8(sorte, utf8, options);
    }
    PyObject* octets = PyUnicode_AsUTF8String(texte);
    if (octets == NULL) {
        PyErr_Clear();
        return erreur(LETTRANE_ERREUR_ILLISIBLE);
    }
    char* utf8;
    Py_ssize_t taille;
    PyObject* resultat = NULL;
    if (PyBytes_AsStringAndSize(octets, &utf8, &taille) == 0)
        resultat = (size_t)taille != strlen(utf8) ? erreur(erreur_de_sorte(sorte))
                                                  : ecrire_utf8(sorte, utf8, options);
    Py_DECREF(octets);
    return resultat;
}

static PyObject* ecrire_valeur(lettrane_sorte sorte, long long valeur,
                               const lettrane_options* options) {
    char mots[512];
    const int n = lettrane_ecrire_valeur(sorte, valeur, options, mots, sizeof mots);
    return n < 0 ? erreur(n) : mots_de(n, mots);
}

/* The keyword options, each a flag of the library; "feminin" only where
 * `avec_feminin`, "devise" only where `devise` is given. */
static const struct {
    const char* nom;
    unsigned drapeaux;
} OPTIONS[] = {
    {"feminin", LETTRANE_FEMININ}, {"septante", LETTRANE_SEPTANTE},
    {"octante", LETTRANE_OCTANTE}, {"huitante", LETTRANE_HUITANTE},
    {"nonante", LETTRANE_NONANTE}, {"belgique", LETTRANE_BELGIQUE},
    {"suisse", LETTRANE_SUISSE},   {"rectifiee", LETTRANE_RECTIFIEE},
};

/* Reads one value given without its name and the keyword options into
 * `options`; `devise` keeps the currency code's bytes alive until the call
 * ends. 0, or -1 with the exception set. */
static int lire_appel(const char* fonction, PyObject* const* args, Py_ssize_t nargs,
                      PyObject* kwnames, int avec_feminin, PyObject** devise,
                      lettrane_options* options) {
    if (nargs != 1) {
        PyErr_Format(PyExc_TypeError,
                     "%s() prend une seule valeur, donnée sans son nom (%zd données)", fonction,
                     nargs);
        return -1;
    }
    const Py_ssize_t nombre_options = kwnames == NULL ? 0 : PyTuple_Size(kwnames);
    for (Py_ssize_t i = 0; i < nombre_options; ++i) {
        PyObject* nom = PyTuple_GetItem(kwnames, i);
        PyObject* valeur = args[nargs + i];
        if (devise != NULL && PyUnicode_CompareWithASCIIString(nom, "devise") == 0) {
            if (!PyUnicode_Check(valeur)) {
                PyErr_Format(PyExc_TypeError, "%s() : la devise se donne en str", fonction);
                return -1;
            }
            Py_XDECREF(*devise);
            *devise = PyUnicode_AsUTF8String(valeur);
            if (*devise == NULL)
                return -1;
            continue;
        }
        size_t k = avec_feminin ? 0 : 1;
        while (k < sizeof OPTIONS / sizeof OPTIONS[0] &&
               PyUnicode_CompareWithASCIIString(nom, OPTIONS[k].nom) != 0)
            ++k;
        if (k == sizeof OPTIONS / sizeof OPTIONS[0]) {
            PyErr_Format(PyExc_TypeError, "%s() ne connaît pas l'option %R", fonction, nom);
            return -1;
        }
        const int vrai = PyObject_IsTrue(valeur);
        if (vrai < 0)
            return -1;
        if (vrai)
            options->drapeaux |= OPTIONS[k].drapeaux;
    }
    return 0;
}

/* nombre() and ordinal(): an int, or a text as the command line reads it. */
static PyObject* entier(const char* fonction, lettrane_sorte sorte, PyObject* const* args,
                        Py_ssize_t nargs, PyObject* kwnames) {
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = LETTRANE_LATIN1;
    if (lire_appel(fonction, args, nargs, kwnames, 1, NULL, &options) < 0)
        return NULL;
    PyObject* valeur = args[0];
    if (PyLong_Check(valeur) && !PyBool_Check(valeur)) {
        int depasse = 0;
        const long long n = PyLong_AsLongLongAndOverflow(valeur, &depasse);
        if (depasse != 0)
            return erreur(LETTRANE_ERREUR_ENTIER);
        return ecrire_valeur(sorte, n, &options);
    }
    if (PyUnicode_Check(valeur))
        return ecrire_texte(sorte, valeur, &options);
    PyErr_SetString(PyExc_TypeError, "un nombre entier se donne en int ou en str");
    return NULL;
}

static PyObject* nombre(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                        PyObject* kwnames) {
    (void)module;
    return entier("nombre", LETTRANE_NOMBRE, args, nargs, kwnames);
}

static PyObject* ordinal(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
    (void)module;
    return entier("ordinal", LETTRANE_ORDINAL, args, nargs, kwnames);
}

/* A Decimal, by its text. */
static PyObject* ecrire_decimal(PyObject* valeur, const lettrane_options* options) {
    PyObject* texte = PyObject_Str(valeur);
    if (texte == NULL)
        return NULL;
    PyObject* resultat = ecrire_texte(LETTRANE_MONTANT, texte, options);
    Py_DECREF(texte);
    return resultat;
}

static PyObject* ecrire_montant(PyObject* valeur, const lettrane_options* options) {
    /* The exact type first: the common one, and the quickest test. */
    if (Py_TYPE(valeur) == (PyTypeObject*)type_decimal)
        return ecrire_decimal(valeur, options);
    if (PyLong_Check(valeur) && !PyBool_Check(valeur)) {
        /* Units, as the cents the library counts. */
        int depasse = 0;
        const long long unites = PyLong_AsLongLongAndOverflow(valeur, &depasse);
        if (depasse != 0 || unites > INT64_MAX / 100 || unites < INT64_MIN / 100)
            return erreur(LETTRANE_ERREUR_MONTANT);
        return ecrire_valeur(LETTRANE_MONTANT, unites * 100, options);
    }
    if (PyUnicode_Check(valeur))
        return ecrire_texte(LETTRANE_MONTANT, valeur, options);
    if (PyObject_IsInstance(valeur, type_decimal) == 1)
        return ecrire_decimal(valeur, options);
    PyErr_SetString(PyExc_TypeError,
                    "un montant se donne en int, en str ou en decimal.Decimal, jamais en float");
    return NULL;
}

static PyObject* montant(PyObject* module, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
    (void)module;
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = LETTRANE_LATIN1;
    PyObject* devise = NULL;
    PyObject* resultat = NULL;
    if (lire_appel("montant", args, nargs, kwnames, 0, &devise, &options) == 0) {
        if (devise != NULL) {
            options.devise = PyBytes_AsString(devise);
            if ((size_t)PyBytes_Size(devise) != strlen(options.devise))
                options.devise = "";
        }
        resultat = ecrire_montant(args[0], &options);
    }
    Py_XDECREF(devise);
    return resultat;
}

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
    "        huitante=False, nonante=False, belgique=False, suisse=False, rectifiee=False)\n"
    "--\n"
    "\n"
    "L'ordinal d'un nombre entier de 1 ou plus, en int ou en texte.\n"
    "\n"
    "    >>> ordinal(21)\n"
    "    'vingt et unième'\n"
    "    >>> ordinal(1, feminin=True)\n"
    "    'première'\n"
    "\n"
    "Les options sont celles de nombre(). Lève ValueError sous 1.");

PyDoc_STRVAR(
    doc_montant,
    "montant($module, valeur, /, *, devise='EUR', septante=False, octante=False,\n"
    "        huitante=False, nonante=False, belgique=False, suisse=False, rectifiee=False)\n"
    "--\n"
    "\n"
    "Le montant en toutes lettres, avec ses centimes : un int (des unités), un\n"
    "decimal.Decimal, ou un texte où la virgule comme le point séparent les\n"
    "centimes. Jamais un float, qui ne tient pas les centimes exactement.\n"
    "\n"
    "    >>> montant('2000000,5')\n"
    "    \"deux millions d'euros et cinquante centimes\"\n"
    "\n"
    "devise : le code ISO 4217, 'EUR' ou 'FRF'. Les autres options sont celles\n"
    "de nombre(). Lève ValueError pour un texte qui ne se lit pas ou une devise\n"
    "inconnue.");

static PyMethodDef fonctions[] = {
    {"nombre", (PyCFunction)(void (*)(void))nombre, METH_FASTCALL | METH_KEYWORDS, doc_nombre},
    {"ordinal", (PyCFunction)(void (*)(void))ordinal, METH_FASTCALL | METH_KEYWORDS, doc_ordinal},
    {"montant", (PyCFunction)(void (*)(void))montant, METH_FASTCALL | METH_KEYWORDS, doc_montant},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef definition = {
    PyModuleDef_HEAD_INIT,
    "lettrane._lettrane",
    "Les nombres et les montants en toutes lettres, en français.",
    -1,
    fonctions,
    NULL,
    NULL,
    NULL,
    NULL,
};

PyMODINIT_FUNC PyInit__lettrane(void) {
    PyObject* decimal = PyImport_ImportModule("decimal");
    if (decimal == NULL)
        return NULL;
    type_decimal = PyObject_GetAttrString(decimal, "Decimal");
    Py_DECREF(decimal);
    if (type_decimal == NULL)
        return NULL;
    PyObject* module = PyModule_Create(&definition);
    if (module != NULL &&
        PyModule_AddStringConstant(module, "__version__", lettrane_version()) < 0) {
        Py_DECREF(module);
        return NULL;
    }
    return module;
}
