<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 version %2 (%3 bits)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - À propos</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Les auteurs de partagiciels demandent d’habitude à ceux qui gardent leurs programmes de les payer un peu pour leur travail. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore demande autre chose, une idée que nous appelons le Careware. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Si vous gardez «&#xa0;Pairlore&#xa0;» et y jouez, donnez s’il vous plaît cinq dollars à une personne dans le besoin&#xa0;: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>un voisin qui traverse une période difficile, quelqu’un qui dort dans la rue de votre ville ou une association qui aide les gens près de chez vous. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Personne ne vérifiera, et c’est tout l’intérêt&#xa0;: ce paiement est un geste de bonté, et c’est la personne qui le reçoit qui compte. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore utilise la boîte à outils Qt, © The Qt Company Ltd et d’autres contributeurs, sous la licence publique générale limitée GNU version 3 (LGPLv3). Lorsque Qt est redistribué avec Pairlore, il l’est avec les mentions de droits d’auteur et les licences de ses auteurs.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Toutes les autres marques de commerce et de service appartiennent à leurs propriétaires respectifs.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 les développeurs de Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Hachures croisées</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Tissage</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Vigne de la nuit</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Vigne du jour</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quatre poissons</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Trois poissons</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Coquillage</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Poignée de cartes</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Le «&#xa0;O&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Dos de cartes</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>Les flèches passent d’un dos à l’autre, Espace ou Entrée en choisit un</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>rangée %1, place %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>retirée</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>as de trèfle</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as de carreau</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as de cœur</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as de pique</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>deux de trèfle</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>deux de carreau</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>deux de cœur</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>deux de pique</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>trois de trèfle</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>trois de carreau</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>trois de cœur</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>trois de pique</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quatre de trèfle</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quatre de carreau</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quatre de cœur</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quatre de pique</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinq de trèfle</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinq de carreau</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinq de cœur</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinq de pique</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>six de trèfle</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>six de carreau</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>six de cœur</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>six de pique</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sept de trèfle</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sept de carreau</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sept de cœur</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sept de pique</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>huit de trèfle</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>huit de carreau</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>huit de cœur</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>huit de pique</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>neuf de trèfle</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>neuf de carreau</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>neuf de cœur</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>neuf de pique</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dix de trèfle</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dix de carreau</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dix de cœur</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dix de pique</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>valet de trèfle</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>valet de carreau</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>valet de cœur</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>valet de pique</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dame de trèfle</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dame de carreau</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dame de cœur</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dame de pique</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>roi de trèfle</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>roi de carreau</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>roi de cœur</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>roi de pique</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>l’as de trèfle</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>l’as de carreau</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>l’as de cœur</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>l’as de pique</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>le deux de trèfle</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>le deux de carreau</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>le deux de cœur</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>le deux de pique</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>le trois de trèfle</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>le trois de carreau</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>le trois de cœur</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>le trois de pique</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>le quatre de trèfle</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>le quatre de carreau</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>le quatre de cœur</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>le quatre de pique</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>le cinq de trèfle</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>le cinq de carreau</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>le cinq de cœur</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>le cinq de pique</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>le six de trèfle</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>le six de carreau</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>le six de cœur</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>le six de pique</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>le sept de trèfle</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>le sept de carreau</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>le sept de cœur</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>le sept de pique</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>le huit de trèfle</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>le huit de carreau</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>le huit de cœur</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>le huit de pique</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>le neuf de trèfle</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>le neuf de carreau</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>le neuf de cœur</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>le neuf de pique</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>le dix de trèfle</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>le dix de carreau</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>le dix de cœur</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>le dix de pique</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>le valet de trèfle</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>le valet de carreau</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>le valet de cœur</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>le valet de pique</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>la dame de trèfle</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>la dame de carreau</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>la dame de cœur</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>la dame de pique</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>le roi de trèfle</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>le roi de carreau</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>le roi de cœur</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>le roi de pique</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>d’as</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>de deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>de trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>de quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>de cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>de six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>de sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>de huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>de neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>de dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>de valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>de dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>de rois</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 propose une nouvelle donne</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Refuser</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 (%2) souhaite jouer avec vous</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fermer l’aide</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Le fichier d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Un autre ordinateur peut &amp;rejoindre la partie à&#xa0;:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Adresse à laquelle rejoindre cette partie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Ou à&#xa0;:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Aucun autre ordinateur ne peut joindre celui-ci pour l’instant&#xa0;: il n’a aucune adresse réseau utilisable.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Cesser d’héberger</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Rejoindre une partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Parties sur le réseau local&#xa0;:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Parties sur le réseau local</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse&#xa0;:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Adresse de la partie à rejoindre</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>Nom ou adresse d’un ordinateur, suivi de deux-points et du port s’il ne s’agit pas du %1.</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Rejoindre</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Recherche de parties sur le réseau local…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Aucune partie trouvée sur le réseau local pour l’instant.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>La recherche de parties sur le réseau local n’est pas disponible sur cet ordinateur. Vous pouvez toujours saisir une adresse.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Héberger une partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Port d’attente&#xa0;:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>L’autre programme (%1) a enfreint les règles de la partie en réseau. La partie est terminée et ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Vous avez mis fin à la partie en réseau&#xa0;: %1 et vous ne jouez plus ensemble.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Vous avez fermé la fenêtre&#xa0;: %1 et vous ne jouez plus en réseau.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>La session de bureau s’est terminée&#xa0;: %1 et vous ne jouez plus en réseau.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 a mis fin à la partie en réseau.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 a fermé Pairlore&#xa0;: la partie en réseau est terminée.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>%1 a fermé sa session de bureau&#xa0;: la partie en réseau est finie.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>L’autre programme (%1) a mis fin à la partie en affirmant que ce programme-ci a enfreint les règles de la partie en réseau. La partie est terminée et ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 utilise une version de Pairlore dont le jeu en réseau diffère de celui-ci&#xa0;: les deux ne peuvent pas jouer ensemble.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 utilise Pairlore %2, et cet ordinateur Pairlore %3&#xa0;: leurs jeux en réseau ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 n’a pas accepté votre demande de partie.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 joue déjà avec quelqu’un d’autre ou répond à une autre demande. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 n’a pas répondu à temps&#xa0;: personne n’a accepté la partie, ou l’ordinateur n’a pas pu être joint.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Aucune partie n’est hébergée sur %1. Vérifiez l’adresse et le port, et assurez-vous que l’autre joueur héberge bien une partie.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>L’ordinateur %1 est introuvable. Vérifiez son nom ou saisissez son adresse.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1&#xa0;: connexion perdue</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Partie en réseau</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>En attente d’un joueur sur le port %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Le port %1 est déjà utilisé sur cet ordinateur&#xa0;: aucune partie ne peut y être hébergée.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore n’a pas le droit d’utiliser le port %1 sur cet ordinateur&#xa0;: aucune partie ne peut y être hébergée.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Impossible d’héberger une partie sur le port %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Connexion à la partie hébergée sur %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 doit encore accepter…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 doit encore accepter une nouvelle donne…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 a refusé une nouvelle donne.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Cette donne est terminée. Points&#xa0;: vous %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Cette donne n’est pas terminée. Points&#xa0;: vous %1, %2 %3. Si vous acceptez, les statistiques la comptent comme une donne abandonnée par %2.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>L’ordinateur à l’adresse %1 n’a pas établi la connexion chiffrée que demande l’invitation : il n’héberge peut-être pas de partie en ce moment, ou son Pairlore est trop ancien pour les invitations. Rien n’a été joué.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>L’ordinateur à l’adresse %1 n’a pas présenté la clé de l’invitation : rien ne lui a été envoyé et rien n’a été joué. L’invitation est peut-être ancienne, ou un autre ordinateur répond à cette adresse.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>L’invitation a déjà servi ou n’est plus valable : demandez-en une nouvelle à votre ami.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Une connexion depuis %1 a interrompu l’établissement de la connexion chiffrée : elle n’a peut-être pas accepté la clé de cet ordinateur. Rien n’a été joué.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Une connexion depuis %1 est arrivée avec une invitation qui a déjà servi ou n’est plus valable, et a été refusée.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 arrive avec votre invitation et rejoint la partie.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Impossible de créer une invitation : la clé de cet ordinateur pour les invitations n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d’aide</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>À &amp;propos de Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Score du joueur 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Score du joueur 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Animer les cartes</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>So&amp;ns</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>&amp;Héberger une partie en réseau...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>&amp;Rejoindre une partie en réseau...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>Qui&amp;tter la partie en réseau</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>&amp;Jouer seul</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Points du joueur 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Tours joués</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Record du joueur 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore est déjà dans une partie en réseau. Quittez-la d’abord, puis hébergez ou rejoignez une partie à nouveau.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore attend une réponse dans une boîte de dialogue. Fermez-la d’abord, puis hébergez ou rejoignez une partie à nouveau.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Joueur 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Aucune partie à afficher pour l’instant&#xa0;: l’historique commence avec la prochaine partie.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Dernières parties&#xa0;: %1. %2&#xa0;: victoires %3, défaites %4, égalités %5&#xa0;; meilleure série %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Donnes abandonnées en cours&#xa0;: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Dernières parties en solo&#xa0;: %1. Le moins de tours&#xa0;: %2&#xa0;; dernière partie&#xa0;: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Graphique des dernières parties</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Chaque barre est une partie, la plus ancienne à gauche&#xa0;: vers le haut quand %1 a gagné, vers le bas quand %2 a gagné, aussi longue que l’écart de points. Un trait sur la ligne est une égalité&#xa0;; une barre seulement contournée est une donne abandonnée en cours, avec les points au moment de l’abandon.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Chaque barre est une partie en solo, la plus ancienne à gauche, aussi haute que son nombre de tours. La partie qui a pris le moins de tours est mise en évidence.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Aucun duel n’est choisi.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (ordinateur, niveau %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Meilleure partie</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Série de victoires</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Duel actuel</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 en réseau)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Meilleur tour</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Donnes abandonnées</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Le moins de tours</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Tours de la dernière partie</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Les victoires du joueur parmi toutes les parties, en pourcentage&#xa0;; une égalité compte comme une partie non gagnée.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Points de toutes les parties, ceux du joueur en premier&#xa0;: 2 points par paire, comme dans la barre d’état.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Donnes que chaque joueur a quittées avant leur fin, celles du joueur en premier&#xa0;: partie en réseau quittée ou donne interrompue. Elles ne comptent pas parmi les parties.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>% de victoires</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <extracomment>A count of each of two players, read out (&quot;Ann 120, Bob 98&quot;).</extracomment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent (&quot;64%&quot;); write it as your language writes percentages.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>(alone)</source>
        <extracomment>In the Opponent column: the player played alone.</extracomment>
        <translation>(en solo)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Joueur actuel en solo</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Statistiques de Pairlore</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Duels&#xa0;:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Statistiques des parties</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Trier par&#xa0;:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Seules les parties jouées jusqu’au bout comptent. Les parties entre deux ordinateurs ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>&amp;Effacer les statistiques</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>À la table&#xa0;: deux ordinateurs. Leurs parties ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>À la table&#xa0;: %1 contre %2. Leur duel est mis en évidence.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>À la table&#xa0;: %1 contre %2. Ils n’ont encore aucune statistique.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Le fichier des statistiques n’a pas pu être lu. Il a été conservé sous le nom %1, et de nouvelles statistiques ont commencé.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>Les statistiques ne peuvent pas être enregistrées sur cet ordinateur&#xa0;; elles sont gardées jusqu’à la fermeture de Pairlore.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Effacer les statistiques</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>Effacer les statistiques de tous les duels&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>Les dernières parties n’ont pas pu être enregistrées. Pairlore réessaiera après la prochaine partie.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>Le fichier des statistiques est plein&#xa0;: les %1 duels joués il y a le plus longtemps ont été retirés.</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 contre %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 en solo</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Aucune statistique pour l’instant.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Le moins de tours</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Abandonnée en cours par %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Égalité</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>%1 a gagné</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, en réseau</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>À la table&#xa0;: un ordinateur en solo. Ses parties ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>À la table&#xa0;: %1 en solo. Sa ligne est mise en évidence.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>À la table&#xa0;: %1 en solo, sans statistique pour l’instant.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore est déjà en cours d’exécution&#xa0;;<byte value="xd"/>
une deuxième copie ne peut pas être lancée en même temps.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>Les flèches choisissent une carte, Espace ou Entrée la retourne</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nouvelle donne. %1 joue</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 retourne %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Paire %1 retirée. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Paire %1 retirée. %2. %3 rejoue</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Pas de paire. %1 joue</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>%1 joue</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Appuyez sur [F2] pour jouer une nouvelle partie.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Félicitations<byte value="xd"/>%1 a gagné&#xa0;!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Félicitations, %1 a gagné&#xa0;!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (vous)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Tours&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Record&#xa0;: aucun pour l’instant</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Un premier record&#xa0;!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Record égalé&#xa0;!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Record&#xa0;: %1 tours</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Table vidée en %1 tours</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Votre record&#xa0;: %1 tours</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 a vidé la table en %2 tours, un premier record à battre.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 a vidé la table en %2 tours, un nouveau record&#xa0;! L’ancien était de %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 a vidé la table en %2 tours, autant que le record.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 a vidé la table en %2 tours. Le record est de %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 a vidé la table en %2 tours.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Icône de Pairlore</translation>
    </message>
    <message>
        <source>Careware:</source>
        <translation>Careware&#xa0;:</translation>
    </message>
    <message>
        <source>Careware</source>
        <translation>Careware</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence&#xa0;:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>En quittant</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Options</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Délais en secondes</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Quand il y a une paire</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Quand il n’y a pas de paire</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Entre les cartes de l’ordinateur</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Entre deux parties d’ordinateurs</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Enregistrer les options en quittant</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pages des options</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 est un humain</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 est l’ordinateur</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nom du %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Niveau du %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>De 0, débutant, à 10, expert</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>délai après une paire</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>délai sans paire</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>délai entre les cartes de l’ordinateur</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>délai entre deux parties d’ordinateurs</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 en secondes</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>Augmenter le %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer le %1</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Dos de carte choisi</translation>
    </message>
</context>
</TS>
