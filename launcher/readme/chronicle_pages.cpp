// The history of the suite, told by its maker, and the advice on known
// problems: one paragraph per page.
#include <iterator>
#include <string>

#include "launcher/readme/pages.h"

namespace launcher {

namespace {

// Section "1": twelve pages in the order of the story, page n at index n - 1. Later pages lean on
// earlier ones ("Le deuxième jeu" comes after "Le premier jeu"), so the order matters to the
// reader as well as to the numbering. The comma is what ends a page: without it the compiler joins
// two paragraphs, the pages after them move down by one and the count drops to eleven, with no
// error.
const char* const kHistory[] = {
    "Tout a commencé sur un premier ordinateur familial, avec un environnement de programmation visuel acheté "
    "d'occasion. Les premières ébauches des jeux sont nées là : quelques écrans, des étiquettes que l'on déplace, "
    "beaucoup d'essais et presque autant d'erreurs. Quelques années plus tard, un nouvel ordinateur, équipé d'une "
    "carte son, a permis d'ajouter les effets sonores qui manquaient tant aux premières versions. Puis une "
    "incompatibilité entre deux versions de l'environnement de programmation a tout remis en cause : les jeux "
    "ont dû être réécrits, l'un après l'autre, en reprenant chaque écran et chaque procédure. Ce travail patient "
    "a finalement rendu les programmes plus solides et plus simples.",
    "Le premier jeu diffusé fut le jeu de recherche dans un quadrillage : un lapin cherche quatre carottes "
    "cachées dans une grille. Il tenait sur deux disquettes : la première contenait les fichiers du système "
    "nécessaires à son fonctionnement, la seconde surtout les fichiers sonores des animations. L'installation "
    "demandait un peu de patience, mais le jeu a rapidement trouvé sa place dans plusieurs classes, où les "
    "enseignants l'ont essayé avec leurs élèves et m'ont fait part de leurs remarques pour l'améliorer.",
    "Peu après sa diffusion, le jeu Ambrelo a été traduit en gascon par un enseignant de cette langue, qui "
    "souhaitait disposer d'un outil semblable pour ses élèves. Cette traduction est devenue l'édition Quendor. "
    "Le programme a été conçu pour que seuls les messages et les noms de nombres changent d'une langue à "
    "l'autre : la traduction n'a donc demandé ni nouveaux écrans ni nouvelles règles, seulement des textes et "
    "des enregistrements soigneusement préparés par le traducteur.",
    "Le deuxième jeu fut le jeu de ramassage sur un chantier, Tiruvel : un engin de chantier doit rattraper des "
    "sacs de ciment qui tombent du haut d'un mur, à des vitesses différentes. Pendant ce temps, le jeu de "
    "recherche dans un quadrillage poursuivait son chemin hors de Bretagne : une traduction en piémontais a "
    "donné l'édition Sirvanel, puis une traduction en néerlandais l'édition Vastreli. Chacune de ces éditions "
    "démarre dans sa propre langue, mais toutes partagent le même programme. Ces échanges avec des enseignants "
    "d'autres régions et d'autres pays ont montré qu'un petit jeu bien construit peut servir à beaucoup de "
    "langues minoritaires.",
    "Le passage au cédérom a tout changé : plus de place, donc du son et des images en abondance, et surtout du "
    "multimédia entièrement en breton. De nombreux enregistrements ont été réalisés avec des voix d'enfants et "
    "d'adultes. Le premier cédérom rassemblait 5 programmes, tous jouables en breton.",
    "Un site internet consacré à la suite a ensuite vu le jour. On y trouve la présentation des jeux, les "
    "nouveautés, des conseils d'utilisation en classe et la possibilité de télécharger certains programmes. Le "
    "site a permis de recevoir de nombreux messages d'enseignants, de parents et d'animateurs, qui ont souvent "
    "proposé de nouvelles idées d'activités. Le travail a également fait l'objet d'une mention publique dans une "
    "revue pédagogique, ce qui a fait connaître la suite au-delà des écoles bilingues. Cette reconnaissance a été "
    "un encouragement précieux pour poursuivre le développement de nouveaux jeux et améliorer les anciens.",
    "Un nouveau cédérom a suivi, plus riche que le premier : il rassemble 9 jeux éducatifs, 4 histoires "
    "sonorisées et un accès direct au site pédagogique. Il a été diffusé dans les écoles qui en ont fait la "
    "demande. Chaque classe pouvait ainsi passer des jeux aux histoires en un clic.",
    "Vint ensuite le jeu des formes et du monde sous-marin, Virnadel. Ses sons ont demandé un soin particulier : "
    "pour obtenir un enregistrement régulier, il fallait garder une distance constante entre le micro et la tête "
    "de la personne qui parlait, ce qui a conduit à fabriquer un petit support maison pour le micro. Le résultat "
    "est une voix claire et égale d'un mot à l'autre. Le jeu de cartes-nombres Sondavi est né à la même époque. "
    "Son décor est celui du karaté : les nombres s'affrontent sur une aire de combat et chaque réussite donne "
    "une nouvelle ceinture, ce qui plaît beaucoup aux enfants qui pratiquent ce sport.",
    "Trois nouveaux jeux pour le cycle 2 ont ensuite rejoint la suite : Lumarek pour ordonner des nombres, "
    "Oskaret pour associer écritures chiffrée et littérale, et Morvenko pour apprendre le clavier. Dans le même "
    "temps, une étude sur l'ordinateur à l'école maternelle a permis de mieux comprendre comment les plus jeunes "
    "utilisent la souris et l'écran. Un nouvel équipement a enfin permis de travailler plus vite et plus "
    "confortablement.",
    "Quatre activités pour les plus jeunes, Selvaro1 à Selvaro4, ont été réunies sous un même nom générique qui "
    "signifie activité. Leur ergonomie est adaptée aux enfants de 2 à 3 ans : de grands objets, des actions "
    "simples, aucun texte à lire. Les photos qui servent de récompense ont été choisies pour leur forte charge "
    "affective : les coins de la classe, les objets familiers, le doudou. Les jeux fonctionnent sur des "
    "ordinateurs modestes, tels qu'on en trouve dans beaucoup d'écoles, et ne demandent aucune installation "
    "particulière. Parallèlement, un travail sur la synthèse vocale à l'école maternelle a été mené, afin "
    "d'étudier comment une voix de synthèse pourrait un jour accompagner les enfants dans leurs premiers pas "
    "avec l'ordinateur.",
    "Une remarque pour les curieux : l'interface destinée à l'enfant est entièrement en breton, mais les "
    "programmes qui se cachent derrière sont eux aussi écrits en grande partie en breton. Par exemple, le nom "
    "\"niv_skeudenn\" désigne les variables qui gèrent les images, les nombreux commentaires du code sont "
    "rédigés en breton et les noms des procédures peuvent être bretons. Ce choix permet à d'autres enseignants "
    "bretonnants de lire et de modifier facilement les programmes.",
    "Pour en savoir plus, le lecteur peut consulter deux ouvrages de l'auteur : « Jeux éducatifs en breton à "
    "l'école maternelle : une expérience de classe », mémoire professionnel ; et « L'ordinateur au service "
    "des langues régionales à l'école », article paru dans une revue pédagogique. Les deux textes sont "
    "disponibles auprès du contact indiqué sur la page d'accueil.",
};

// Section "3": eight pages. Page 8 opens with "Cependant" and carries on from page 7, so the two
// have to stay neighbours. Straight quotes inside a text are escaped, as around SETUP.EXE, because
// a bare one would end the literal; the French « » need no escape. No size is written down:
// chronicleLength counts the entries, so adding a text adds a page.
const char* const kProblems[] = {
    "Ne pas oublier de lire le fichier LISEZ MOI qui se trouve à la racine du cédérom. Ce fichier peut aussi "
    "être imprimé pour être consulté en classe.",
    "L'installation du programme \"SETUP.EXE\" qui se trouve dans le répertoire \"INSTAL\" du cédérom peut être "
    "facultative sur certains ordinateurs. Elle est en revanche obligatoire sur les ordinateurs équipés de "
    "Windows 95 : le problème apparaît dès l'insertion du cédérom.",
    "Sur la page d'accueil, l'utilisateur trouvera deux options pour choisir la résolution du bureau, suivies "
    "des trois valeurs \"640 x 480\", \"800 x 600\", \"1024 x 768\". Les jeux ont été conçus pour une résolution "
    "de 640 x 480. Ce choix date de 1995 : les écrans de 14 pouces étaient alors courants, comme les jeux "
    "écrits pour l'ancien système d'exploitation en mode texte. Aujourd'hui, les écrans de 17 pouces sont "
    "répandus et l'usage d'internet se fait en 800 x 600 : il suffit de cliquer sur 800 x 600 avant de quitter "
    "le cédérom pour retrouver le bureau habituel, avec la place des icônes et la taille des polices. La valeur "
    "1024 x 768 est destinée aux ordinateurs portables équipés d'un écran de 15 pouces.",
    "Un lecteur de cédérom lent affiche les images lentement. Dans ce cas, il suffit de copier la totalité du "
    "cédérom dans un dossier du disque dur : l'affichage devient alors nettement plus rapide.",
    "Sous Windows XP, les jeux peuvent mal fonctionner. Voici la marche à suivre : (a) copier le cédérom sur le "
    "disque dur, (b) rechercher les fichiers exécutables dans le répertoire \"PROGRAM\", (c) pour chaque "
    "fichier, ouvrir \"PROPRIETES\" avec un clic droit, (d) trouver le menu \"COMPATIBILITE\", (e) cocher "
    "\"EXECUTER CE PROGRAMME EN MODE DE COMPATIBILITE POUR WINDOWS 95\", (f) recommencer l'opération.",
    "L'ergonomie a été une préoccupation constante tout au long du développement, en suivant les "
    "recommandations d'une norme nationale d'ergonomie. Les jeux s'intègrent dans le travail de l'enseignant : "
    "ils tiennent compte de son temps, de ses connaissances en informatique et des programmes officiels de "
    "l'école. Chaque jeu peut ainsi trouver sa place dans une séance de classe ordinaire.",
    "L'interface enfant-ordinateur a été pensée pour un enfant de trois ans : le plein écran, des actions "
    "élémentaires faciles à repérer, des informations claires et un faible risque d'erreur. Les jeux sont "
    "courts, car l'attention d'un enfant de maternelle est limitée et il vaut mieux terminer une partie que "
    "l'abandonner. Chaque jeu possède son propre décor, afin de varier le vocabulaire rencontré et de "
    "renouveler l'attention de l'enfant. Les sons et les images accompagnent chaque action, pour que l'enfant "
    "sache toujours ce qu'il vient de faire et ce qu'il doit faire ensuite.",
    "Cependant,  la logique du cédérom reste constante d’une application à l’autre : chaque activité démarre "
    "aussitôt et peut être quittée à tout moment d’un seul clic. L’organisation de l’information à l’écran et "
    "dans le temps (score, minuterie, nombre d’essais) aide l’enfant à se repérer dans l’espace et le temps, "
    "et à devenir peu à peu autonome.",
};

}  // namespace

// Gives the text of one page, with section and page both passed as text: "1" and "2" give the
// paragraph at index 1 of the history, "3" and "8" the last one of the advice. The pointer refers
// to a string literal, so it stays valid for the whole run and must not be freed. An unknown
// section or page gives a null pointer, which the caller has to test before making a std::string
// from it.
const char* chroniclePage(std::string_view section, std::string_view page) {
    // This is what turns unknown sections away: for "2" the length is 0, the loop below does not
    // run and no array is read. For known sections it keeps n inside the array chosen on the next
    // line.
    const int length = chronicleLength(section);
    // Any section other than "1" selects the advice here, unknown ones too; their length of 0
    // keeps that choice from being used. A further section needs its own branch here as well as in
    // chronicleLength. With the second alone, it would show the advice under its own count and
    // read past the end if it had more than eight pages.
    const char* const* pages = section == "1" ? kHistory : kProblems;
    // Pages count from 1 and are compared as exact decimal text. In section "1", "12" matches and
    // reads index 11; in section "3" the loop stops after 8 without a match. "0", "01" and an
    // empty page match nothing in either section.
    for (int n = 1; n <= length; ++n)
        if (page == std::to_string(n)) return pages[n - 1];
    // Reached for an unknown section and for a page beyond the last one alike; chronicleLength
    // tells the two apart.
    return nullptr;
}

// Gives the number of pages and, with it, whether the section exists: both known sections have
// pages, so 0 means unknown. chroniclePage takes its loop bound from here, so the two functions
// must agree on which section goes with which array.
int chronicleLength(std::string_view section) {
    // std::size reads the count from the array's type, here 12, so it follows the texts without a
    // number to maintain. It does not accept a plain pointer such as pages in chroniclePage, so
    // the arrays have to be named here one by one. The cast turns the unsigned count into the int
    // that the page loop uses.
    if (section == "1") return static_cast<int>(std::size(kHistory));
    // Gives 8. The known section numbers are not consecutive: "2" passes both tests by and ends at
    // 0.
    if (section == "3") return static_cast<int>(std::size(kProblems));
    return 0;
}

}  // namespace launcher
