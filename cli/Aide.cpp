/*
 * Holds the whole help text as one constant string, ready to print with no formatting step.
 * Nothing in it is computed from the code, so limits stated here are restated by hand and must
 * change together with the code that enforces them. The 1 Mio line limit is kLongueurLigneMax in
 * LecteurLignes.h, and the "1 ou plus" of --ordinal is the test in TConversion::convertir. The
 * include is needed as well: a const pointer at namespace scope has internal linkage unless an
 * extern declaration comes first, and without it other sources would fail to link.
 */
#include "Aide.h"

namespace lettrane {

// A raw string: line breaks, indentation and backslashes are printed exactly as typed, and the
// text ends at the first closing parenthesis directly followed by a double quote. Wording that
// needs that pair calls for a named delimiter on both ends. The text starts right after the
// opening parenthesis, so there is no blank first line, and it already ends with a newline. Align
// columns by characters, not bytes, since accented letters and guillemets take two bytes each in
// UTF-8. The examples show exact results: 1,4 MGA gives two iraimbilanja because 0.4 of 5
// sub-units is 2.
const char* const TexteAide = R"(Usage : lettrane-cli [OPTION]... [VALEUR]...
Écrit chaque VALEUR en toutes lettres, en français, une ligne par valeur.
Sans VALEUR, lit l'entrée standard ligne par ligne (une ligne vide donne une
ligne vide). Entrée et sortie en UTF-8.

Par défaut, les valeurs sont des nombres entiers de -9223372036854775808 à
9223372036854775807, en décimal ou en hexadécimal ($FF, 0xFF).

Montants :
      --euro          montants en euros, arrondis au dix-millième (« , » ou
                        « . » avant les décimales, exposant permis : 1,5e3)
      --franc         montants en francs
      --devise=CODE   montants dans la devise CODE, en majuscules ou non :
                        EUR, FRF, CHF, CAD, USD, GBP, XOF, XAF, XPF, MAD,
                        DZD, TND, CDF, HTG, GNF, BIF, DJF, KMF, LBP, MGA,
                        MRU, MUR, RWF, SCR, VUV, BEF, LUF (--euro vaut EUR,
                        --franc FRF) ; l'ariary (MGA) et l'ouguiya (MRU)
                        valent 5 sous-unités, tapées en dixièmes : 1,4 MGA
                        donne « un ariary et deux iraimbilanja »
      --sans-zero     sans la partie nulle : « mille euros », « cinquante
                        centimes » (mais « zéro euro » pour 0)
      --tronquer      les chiffres sous la plus petite unité de la devise
                        laissés de côté sans le dire, même sous
                        --invalid=warn ou fail

Nombres décimaux :
      --decimal       les chiffres après la virgule tels qu'écrits : 0,05
                        donne « zéro virgule zéro cinq » (« , » ou « . »,
                        18 décimales au plus, sans exposant)

Années, dates, pourcentages et fractions :
      --annee         une année de 1 à 9999 : 1980 donne « mille neuf cent
                        quatre-vingt » (cent et vingt invariables) ; ni année
                        zéro ni signe (avant J.-C. : l'année positive)
      --centaines     avec --annee ou --date, de 1100 à 1999 : « dix-neuf cent
                        quatre-vingt-quatre », « onze cent »
      --mil           avec --annee ou --date, de 1001 à 1999 : « mil neuf
                        cent quatre-vingt-dix » (jamais « deux mil »)
      --date          une date : 15/12/2026, 15.12.2026, 2026-12-15 ou
                        15 décembre 2026, avec ou sans heure (14:30, 14h30) :
                        « le quinze décembre deux mille vingt-six à quatorze
                        heures trente » ; 0:00 « minuit », 12:00 « midi »
      --acte          avec --date : « l'an deux mille vingt-six, le quinze
                        décembre »
      --pourcent      un taux : 12,5 %, 12,5% ou 12,5 donnent « douze virgule
                        cinq pour cent » ; 2 ‰ « deux pour mille »
      --fraction      une fraction : 3/4 « trois quarts », 5/8 « cinq
                        huitièmes », 2 1/2 ou 2½ « deux et demi »

Mots :
      --feminin       « une » pour un « un » final (nombres entiers) ; avec
                        --fraction, « deux et demie »
      --septante      soixante-dix devient septante
      --octante       quatre-vingts devient octante
      --huitante      quatre-vingts devient huitante
      --nonante       quatre-vingt-dix devient nonante
      --belgique      comme --septante --nonante
      --suisse        comme --septante --huitante --nonante
      --rectifiee     orthographe rectifiée de 1990 : un trait d'union entre
                        tous les mots du nombre (vingt-et-un, deux-cents)
      --ordinal       l'ordinal (premier, vingt et unième) d'un nombre entier
                        de 1 ou plus
      --abrege        avec --ordinal : l'abréviation (1er, 1re, 2e)
      --pluriel       avec --ordinal : le pluriel (premiers, 2es)

Lecture de nombres en lettres :
      --lire          lit chaque texte en lettres et écrit sa valeur en
                        chiffres : 1971, -5, 21e, 1re, 3,14159,
                        2000000,50 EUR, 2026-12-15T14:30, 12,5 %, 2 1/2 ;
                        accepte majuscules, accents et traits d'union
                        manquants, « et » oublié, accords fautifs, « mil »
                        et « dix-neuf cent » dans les années
      --corriger      avec --lire : écrit les mots corrects (avec les mots
                        régionaux du texte ; --rectifiee pour 1990) ; sous
                        --invalid=warn ou fail, chaque correction va sur
                        l'erreur standard, et fail finit par le code 2

Vérification de documents :
      --verifier      lit chaque FICHIER (l'entrée standard sans FICHIER ou
                        pour « - ») : texte UTF-8, Markdown, .odt, .docx ;
                        signale les montants dont les chiffres et les lettres
                        diffèrent (erreur), les nombres en lettres mal écrits
                        (attention) ou illisibles (erreur), sous la forme
                        FICHIER:LIGNE:COLONNE: ; code 3 si l'on trouve
                        quelque chose, 2 pour un fichier illisible ;
                        un PDF : pdftotext f.pdf - | lettrane-cli --verifier
      --format=json   avec --verifier : un objet JSON par ligne
      --corriger      avec --verifier : réécrit le texte ou le Markdown sur
                        la sortie standard, l'orthographe des nombres
                        corrigée et rien d'autre ; les constats vont sur
                        l'erreur standard

Valeurs illisibles :
      --invalid=MODE  abort (par défaut) : message, arrêt, code de sortie 2 ;
                      fail : message, la ligne telle quelle, code 2 à la fin ;
                      warn : message, la ligne telle quelle, code 0 ;
                      ignore : la ligne telle quelle, sans message, code 0
                      une ligne de plus de 1 Mio est illisible

      --help          affiche cette aide et quitte
      --version       affiche la version et quitte

« -- » termine les options : lettrane-cli -- -5 écrit « moins cinq ».
Code de sortie : 0 si tout va bien, 1 pour une erreur d'usage, 2 pour une
valeur illisible.

Exemples :
  lettrane-cli 1971
      mille neuf cent soixante et onze
  lettrane-cli --belgique 71 97
      septante et un
      nonante-sept
  lettrane-cli --euro 2000000,5
      deux millions d'euros et cinquante centimes
  lettrane-cli --devise=gbp 21,5
      vingt et une livres sterling et cinquante pence
  lettrane-cli --euro --sans-zero 1000
      mille euros
  lettrane-cli --decimal 3,14
      trois virgule quatorze
  lettrane-cli --feminin 21
      vingt et une
  lettrane-cli --rectifiee 1971
      mille-neuf-cent-soixante-et-onze
  lettrane-cli --ordinal 80 --feminin 1
      quatre-vingtième
      première
  lettrane-cli --ordinal --abrege --feminin 1
      1re
  lettrane-cli --ordinal --pluriel 2
      deuxièmes
  cut -f3 factures.tsv | lettrane-cli --euro --invalid=warn > montants.txt
  lettrane-cli --annee --mil 1990
      mil neuf cent quatre-vingt-dix
  lettrane-cli --date --acte "15/12/2026 14:30"
      l'an deux mille vingt-six, le quinze décembre, à quatorze heures trente
  lettrane-cli --lire "le premier janvier deux mille vingt-sept"
      2027-01-01
  lettrane-cli --lire "deux millions d'euros et cinquante centimes"
      2000000,50 EUR
  lettrane-cli --lire --corriger --invalid=warn "quatre vingt"
      quatre-vingts
      lettrane-cli: argument 1 : « quatre vingt » → « quatre-vingts » (accord de vingt, trait d'union)
  lettrane-cli --verifier contrat.txt facture.docx
      contrat.txt:15:38: erreur: désaccord : les chiffres valent 105,00 EUR, les lettres « cent cinquante euros » valent 150,00 EUR
)";

} // namespace lettrane
