/* The Python module over the C library, in the stable ABI: one wheel for
 * every CPython from 3.8 on. */
#define Py_LIMITED_API 0x03080000
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "lettrane.h"

#include <string.h>

/* decimal.Decimal, taken at import. */
static PyObject *type_decimal;

static PyObject *erreur(int code) {
    PyErr_SetString(PyExc_ValueError, lettrane_message(code));
    return NULL;
}

static PyObject *mots_de(int n, const char *mots) {
    return PyUnicode_DecodeUTF8(mots, n, "strict");
}

/* The words of a text, with a buffer of the right size when the stack's is short. */
static PyObject *ecrire_texte(lettrane_sorte sorte, PyObject *texte, const lettrane_options *options) {
    PyObject *octets = PyUnicode_AsUTF8String(texte);
    if (octets == NULL)
        return erreur(LETTRANE_ERREUR_ILLISIBLE);
    char *utf8;
    Py_ssize_t longueur;
    PyObject *resultat = NULL;
    if (PyBytes_AsStringAndSize(octets, &utf8, &longueur) == 0) {
        char mots[512];
        int n = (size_t)longueur != strlen(utf8)
                    ? (sorte == LETTRANE_MONTANT ? LETTRANE_ERREUR_MONTANT : LETTRANE_ERREUR_ENTIER)
                    : lettrane_ecrire(sorte, utf8, options, mots, sizeof mots);
        if (n < 0) {
            erreur(n);
        } else if ((size_t)n < sizeof mots) {
            resultat = mots_de(n, mots);
        } else {
            char *grand = PyMem_Malloc((size_t)n + 1);
            if (grand == NULL) {
                PyErr_NoMemory();
            } else {
                n = lettrane_ecrire(sorte, utf8, options, grand, (size_t)n + 1);
                resultat = n < 0 ? erreur(n) : mots_de(n, grand);
                PyMem_Free(grand);
            }
        }
    }
    Py_DECREF(octets);
    return resultat;
}

static PyObject *ecrire_valeur(lettrane_sorte sorte, long long valeur, const lettrane_options *options) {
    char mots[512];
    const int n = lettrane_ecrire_valeur(sorte, valeur, options, mots, sizeof mots);
    return n < 0 ? erreur(n) : mots_de(n, mots);
}

static unsigned drapeaux_de(int feminin, int septante, int octante, int huitante, int nonante,
                            int belgique, int suisse, int rectifiee) {
    return (feminin ? LETTRANE_FEMININ : 0u) | (septante ? LETTRANE_SEPTANTE : 0u) |
           (octante ? LETTRANE_OCTANTE : 0u) | (huitante ? LETTRANE_HUITANTE : 0u) |
           (nonante ? LETTRANE_NONANTE : 0u) | (belgique ? LETTRANE_BELGIQUE : 0u) |
           (suisse ? LETTRANE_SUISSE : 0u) | (rectifiee ? LETTRANE_RECTIFIEE : 0u);
}

/* nombre() and ordinal(): an int, or a text as the command line reads it. */
static PyObject *entier(lettrane_sorte sorte, PyObject *args, PyObject *kwargs) {
    static char *mots_cles[] = {"", "feminin", "septante", "octante", "huitante", "nonante",
                                "belgique", "suisse", "rectifiee", NULL};
    PyObject *valeur;
    int feminin = 0, septante = 0, octante = 0, huitante = 0, nonante = 0, belgique = 0,
        suisse = 0, rectifiee = 0;
    /* Without options, the parse that names them would cost more than the words. */
    if (kwargs == NULL && PyTuple_Size(args) == 1)
        valeur = PyTuple_GetItem(args, 0);
    else if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|$pppppppp", mots_cles, &valeur, &feminin,
                                     &septante, &octante, &huitante, &nonante, &belgique, &suisse,
                                     &rectifiee))
        return NULL;
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux = drapeaux_de(feminin, septante, octante, huitante, nonante, belgique, suisse,
                                   rectifiee);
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

static PyObject *nombre(PyObject *module, PyObject *args, PyObject *kwargs) {
    (void)module;
    return entier(LETTRANE_NOMBRE, args, kwargs);
}

static PyObject *ordinal(PyObject *module, PyObject *args, PyObject *kwargs) {
    (void)module;
    return entier(LETTRANE_ORDINAL, args, kwargs);
}

static PyObject *montant(PyObject *module, PyObject *args, PyObject *kwargs) {
    (void)module;
    static char *mots_cles[] = {"", "devise", "septante", "octante", "huitante", "nonante",
                                "belgique", "suisse", "rectifiee", NULL};
    PyObject *valeur;
    const char *devise = "EUR";
    int septante = 0, octante = 0, huitante = 0, nonante = 0, belgique = 0, suisse = 0,
        rectifiee = 0;
    if (kwargs == NULL && PyTuple_Size(args) == 1)
        valeur = PyTuple_GetItem(args, 0);
    else if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|$sppppppp", mots_cles, &valeur, &devise,
                                     &septante, &octante, &huitante, &nonante, &belgique, &suisse,
                                     &rectifiee))
        return NULL;
    lettrane_options options = LETTRANE_OPTIONS_INIT;
    options.drapeaux =
        drapeaux_de(0, septante, octante, huitante, nonante, belgique, suisse, rectifiee);
    options.devise = devise;
    if (PyLong_Check(valeur) && !PyBool_Check(valeur)) {
        /* Units, as the cents the library counts. */
        int depasse = 0;
        const long long unites = PyLong_AsLongLongAndOverflow(valeur, &depasse);
        if (depasse != 0 || unites > INT64_MAX / 100 || unites < INT64_MIN / 100)
            return erreur(LETTRANE_ERREUR_MONTANT);
        return ecrire_valeur(LETTRANE_MONTANT, unites * 100, &options);
    }
    if (PyUnicode_Check(valeur))
        return ecrire_texte(LETTRANE_MONTANT, valeur, &options);
    if (PyObject_IsInstance(valeur, type_decimal) == 1) {
        PyObject *texte = PyObject_Str(valeur);
        if (texte == NULL)
            return NULL;
        PyObject *resultat = ecrire_texte(LETTRANE_MONTANT, texte, &options);
        Py_DECREF(texte);
        return resultat;
    }
    PyErr_SetString(PyExc_TypeError,
                    "un montant se donne en int, en str ou en decimal.Decimal, jamais en float");
    return NULL;
}

PyDoc_STRVAR(doc_nombre,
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

PyDoc_STRVAR(doc_ordinal,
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

PyDoc_STRVAR(doc_montant,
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
    {"nombre", (PyCFunction)(void (*)(void))nombre, METH_VARARGS | METH_KEYWORDS, doc_nombre},
    {"ordinal", (PyCFunction)(void (*)(void))ordinal, METH_VARARGS | METH_KEYWORDS, doc_ordinal},
    {"montant", (PyCFunction)(void (*)(void))montant, METH_VARARGS | METH_KEYWORDS, doc_montant},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef definition = {
    PyModuleDef_HEAD_INIT, "lettrane._lettrane",
    "Les nombres et les montants en toutes lettres, en français.", -1, fonctions,
    NULL, NULL, NULL, NULL,
};

PyMODINIT_FUNC PyInit__lettrane(void) {
    PyObject *decimal = PyImport_ImportModule("decimal");
    if (decimal == NULL)
        return NULL;
    type_decimal = PyObject_GetAttrString(decimal, "Decimal");
    Py_DECREF(decimal);
    if (type_decimal == NULL)
        return NULL;
    PyObject *module = PyModule_Create(&definition);
    if (module != NULL && PyModule_AddStringConstant(module, "__version__", lettrane_version()) < 0) {
        Py_DECREF(module);
        return NULL;
    }
    return module;
}
