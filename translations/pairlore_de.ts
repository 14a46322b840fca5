<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 Version %2 (%3 Bit)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Info</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Shareware-Autoren bitten die Menschen, die ihre Programme behalten, meist um eine kleine Bezahlung für ihre Arbeit. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore bittet um etwas anderes, eine Idee, die wir Careware nennen. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Wenn Sie „Pairlore“ behalten und spielen, geben Sie bitte fünf Dollar einem Menschen in Not: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>einem Nachbarn, dem es gerade schlecht geht, jemandem, der in Ihrer Stadt auf der Straße schläft, oder einer Hilfsorganisation in Ihrer Nähe. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Niemand wird das prüfen, und genau darum geht es: Die Zahlung ist eine Freundlichkeit, und wichtig ist der Mensch, der sie erhält. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore verwendet das Qt-Toolkit, © The Qt Company Ltd und weitere Mitwirkende, unter der GNU Lesser General Public License Version 3 (LGPLv3). Wird Qt mit Pairlore weitergegeben, liegen ihm die Urheberrechtsvermerke und Lizenzen seiner Hersteller bei.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Alle anderen Marken und Dienstleistungsmarken sind Eigentum ihrer jeweiligen Inhaber.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 die Pairlore-Entwickler.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kreuzschraffur</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Geflecht</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Ranke der Nacht</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Ranke des Tages</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Vier Fische</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Drei Fische</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Eine Handvoll Karten</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Das „O“</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>Die Pfeiltasten wandern über die Kartenrücken, Leertaste oder Eingabetaste wählt einen aus</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>Reihe %1, Platz %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>abgeräumt</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kreuz-Zwei</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>Karo-Zwei</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>Herz-Zwei</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>Pik-Zwei</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>Kreuz-Drei</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>Karo-Drei</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>Herz-Drei</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>Pik-Drei</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>Kreuz-Vier</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>Karo-Vier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>Herz-Vier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>Pik-Vier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>Kreuz-Fünf</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>Karo-Fünf</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>Herz-Fünf</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>Pik-Fünf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>Kreuz-Sechs</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>Karo-Sechs</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>Herz-Sechs</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>Pik-Sechs</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>Kreuz-Sieben</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>Karo-Sieben</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>Herz-Sieben</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>Pik-Sieben</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>Kreuz-Acht</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>Karo-Acht</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>Herz-Acht</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>Pik-Acht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>Kreuz-Neun</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>Karo-Neun</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>Herz-Neun</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>Pik-Neun</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>Karo-Zehn</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>Herz-Zehn</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>das Kreuz-Ass</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>das Karo-Ass</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>das Herz-Ass</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>das Pik-Ass</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Zwei</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Zwei</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Zwei</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Zwei</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Drei</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Drei</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Drei</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Drei</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Vier</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Vier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Vier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Vier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Fünf</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Fünf</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Fünf</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Fünf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Sechs</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Sechs</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Sechs</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Sechs</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Sieben</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Sieben</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Sieben</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Sieben</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Acht</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Acht</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Acht</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Acht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Neun</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Neun</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Neun</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Neun</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Zehn</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Zehn</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Zehn</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Zehn</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>den Kreuz-Buben</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>den Karo-Buben</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>den Herz-Buben</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>den Pik-Buben</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>die Kreuz-Dame</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>die Karo-Dame</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>die Herz-Dame</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>die Pik-Dame</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>den Kreuz-König</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>den Karo-König</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>den Herz-König</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>den Pik-König</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>Könige</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>A&amp;blehnen</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 möchte neu austeilen</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>A&amp;blehnen</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 (%2) möchte mit Ihnen spielen</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 (%2) möchte mit Ihnen spielen, mit Ihrer Einladung</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Ein anderer Computer kann hier &amp;beitreten:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Adresse, unter der man diesem Spiel beitreten kann</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Oder unter:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Kein anderer Computer kann diesen gerade erreichen: Er hat keine nutzbare Netzwerkadresse.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>Nicht mehr &amp;anbieten</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>Über das &amp;Internet einladen...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Über das Internet einladen</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Diesen &amp;Link an Ihren Freund senden:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Einladungslink</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>Link &amp;kopieren</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>Der Link lässt einen Freund ein, ein einziges Mal. Er verfällt, sobald Sie das Spiel nicht mehr anbieten; für einen weiteren Freund erstellen Sie einen neuen Link.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Eingeladenen Freund &amp;ohne Nachfrage einlassen</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>&amp;Neuer Link</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Der Schlüssel dieses Computers beginnt mit %1. Ihr Freund sieht dasselbe im Beitrittsdialog: Vergleichen Sie beides, wenn Sie können.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Der Link funktioniert trotzdem für einen Freund im selben Netzwerk oder mit Ihnen im selben VPN, und für jeden, wenn Sie Port %1 in Ihrem Router von Hand an diesen Computer weiterleiten.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Ihr Router wird gebeten, Ihren Freund einzulassen…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Ihr Router leitet Port %1 an diesen Computer weiter: Ein Freund irgendwo im Internet kann mit diesem Link beitreten.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Kein Router hat auf die Bitte geantwortet, Port %1 zu öffnen: Vielleicht beherrscht er weder UPnP noch NAT-PMP, oder beides ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Ihr Router wollte Port %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>Das ist kein Einladungslink: Eine Einladung beginnt mit „pairlore://“.</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>Diese Einladung stammt von einer anderen Version von Pairlore, die diese nicht lesen kann. Aktualisieren Sie Pairlore, oder bitten Sie Ihren Freund um eine Adresse zum Beitreten.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Dieser Einladungslink ist unvollständig oder wurde unterwegs verändert. Bitten Sie Ihren Freund, ihn noch einmal zu kopieren.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Eine Einladung zum Spiel unter %1. Der Schlüssel des Gastgebers beginnt mit %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Ihr Router hat Port %1 geöffnet, steht aber selbst hinter einem weiteren Router oder der gemeinsamen Adresse Ihres Anbieters, so dass Freunde anderswo ihn auf diesem Weg nicht erreichen.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Ihr Router hat geantwortet, aber Port %1 dabei nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Einem Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spiele im lokalen Netzwerk:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spiele im lokalen Netzwerk</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Adresse des Spiels</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Suche nach Spielen im lokalen Netzwerk…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Noch keine Spiele im lokalen Netzwerk gefunden.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>Die Suche nach Spielen im lokalen Netzwerk ist auf diesem Computer nicht verfügbar. Sie können trotzdem eine Adresse eingeben.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>Name oder Adresse eines Computers, gefolgt von einem Doppelpunkt und dem Port, wenn er nicht %1 ist, oder ein Einladungslink, den Ihnen ein Freund geschickt hat.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Netzwerkspiel anbieten</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Port, auf dem gewartet wird:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Das andere Programm (%1) hat gegen die Regeln des Netzwerkspiels verstoßen. Das Spiel ist beendet und wird nicht erfasst.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Sie haben das Netzwerkspiel mit %1 beendet.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Sie haben das Fenster geschlossen; das Netzwerkspiel mit %1 ist beendet.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>Die Desktop-Sitzung wurde beendet; damit ist das Netzwerkspiel mit %1 vorbei.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 hat das Netzwerkspiel beendet.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 hat Pairlore geschlossen; das Netzwerkspiel ist beendet.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>Die Desktop-Sitzung von %1 wurde beendet. Das Netzwerkspiel ist vorbei.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>Das andere Programm (%1) hat das Spiel beendet: Es meldet, dieses Programm habe gegen die Regeln des Netzwerkspiels verstoßen. Das Spiel ist beendet und wird nicht erfasst.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 verwendet eine Pairlore-Version mit einem anderen Netzwerkspiel. Die beiden Versionen können nicht miteinander spielen.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 verwendet Pairlore %2, dieser Computer Pairlore %3. Die Netzwerkspiele der beiden Versionen sind nicht miteinander vereinbar.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 hat Ihre Anfrage nicht angenommen.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 spielt bereits mit jemand anderem oder beantwortet gerade eine andere Anfrage. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Von %1 kam keine rechtzeitige Antwort: Niemand hat das Spiel angenommen, oder der Computer war nicht erreichbar.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Unter %1 wird kein Spiel angeboten. Prüfen Sie Adresse und Port und ob der andere Spieler bereits ein Spiel anbietet.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>Der Computer %1 wurde nicht gefunden. Prüfen Sie den Namen, oder geben Sie seine Adresse ein.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Verbindung zu %1 verloren</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>Warten auf einen Mitspieler an Port %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Port %1 wird auf diesem Computer bereits verwendet, daher kann dort kein Spiel angeboten werden.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore darf Port %1 auf diesem Computer nicht verwenden, daher kann dort kein Spiel angeboten werden.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Auf Port %1 kann kein Spiel angeboten werden: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Verbindung zum Spiel bei %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Warten, bis %1 annimmt…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Warten, bis %1 dem neuen Austeilen zustimmt…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 möchte nicht neu austeilen.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Diese Runde ist zu Ende. Punkte: Sie %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Diese Runde ist noch nicht zu Ende. Punkte: Sie %1, %2 %3. Wenn Sie annehmen, zählt die Statistik sie als Runde, die %2 vorzeitig verlassen hat.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Der Computer unter %1 hat die verschlüsselte Verbindung, die die Einladung verlangt, nicht aufgebaut: Vielleicht bietet er gerade kein Spiel an, oder sein Pairlore ist für Einladungen zu alt. Es wurde nichts gespielt.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Der Computer unter %1 hat nicht den Schlüssel aus der Einladung gezeigt. Daher wurde ihm nichts gesendet und nichts gespielt. Die Einladung ist vielleicht alt, oder unter dieser Adresse antwortet ein anderer Computer.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>Die Einladung wurde schon benutzt oder ist nicht mehr gültig: Bitten Sie Ihren Freund oder Ihre Freundin um eine neue.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Eine Verbindung von %1 hat den verschlüsselten Verbindungsaufbau abgebrochen: Vielleicht hat sie den Schlüssel dieses Computers nicht angenommen. Es wurde nichts gespielt.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Eine Verbindung von %1 kam mit einer Einladung, die schon benutzt wurde oder nicht mehr gültig ist, und wurde abgewiesen.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 kommt mit Ihrer Einladung und tritt dem Spiel bei.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Es kann keine Einladung erstellt werden: Der Schlüssel dieses Computers für Einladungen konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Austeilen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>Ü&amp;ber Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Punkte von Spieler 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Karten animieren</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>&amp;Netzwerkspiel anbieten...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>Netzwerkspiel beit&amp;reten...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>Netzwerkspiel &amp;verlassen</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>A&amp;llein spielen</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Punkte von Spieler 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Bisherige Züge</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Bestleistung von Spieler 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore ist bereits in einem Netzwerkspiel. Verlassen Sie es zuerst und bieten Sie dann erneut ein Spiel an oder treten Sie einem bei.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore wartet in einem Dialog auf eine Antwort. Schließen Sie ihn zuerst und bieten Sie dann erneut ein Spiel an oder treten Sie einem bei.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Spieler 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Noch keine Spiele zu zeigen: Der Verlauf beginnt mit dem nächsten Spiel.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Letzte Spiele: %1. %2: Siege %3, Niederlagen %4, Unentschieden %5; beste Siegesserie %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Vorzeitig verlassene Runden: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Letzte Spiele allein: %1. Wenigste Züge: %2; letztes Spiel: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Diagramm der letzten Spiele</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Jeder Balken ist ein Spiel, das älteste links: nach oben, wenn %1 gewann, nach unten, wenn %2 gewann, so lang wie der Unterschied in Punkten. Eine Marke auf der Linie ist ein Unentschieden; ein nur umrandeter Balken ist eine vorzeitig verlassene Runde, mit den Punkten beim Verlassen.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Jeder Balken ist ein Spiel allein, das älteste links, so hoch wie die Zahl seiner Züge. Das Spiel mit den wenigsten Zügen ist hervorgehoben.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Keine Paarung ausgewählt.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (Computer, Spielstärke %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Bestes Spiel</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Siegesserie</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (längste %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Aktuelle Paarung</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 über das Netzwerk)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Bester Zug</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Vorzeitig verlassen</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Züge im letzten Spiel</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Die Siege des Spielers unter allen Spielen, in Prozent; ein Unentschieden zählt als nicht gewonnenes Spiel.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Punkte aus allen Spielen, die des Spielers zuerst: 2 Punkte je Paar, wie in der Statusleiste.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Runden, die jeder Spieler vorzeitig verlassen hat, die des Spielers zuerst: das Netzwerkspiel verlassen oder die Runde abgebrochen. Sie zählen nicht zu den Spielen.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>Siegquote</translation>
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
        <translation>(allein)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Spielt gerade allein</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Pairlore-Statistik</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Paarungen:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Spielstatistik</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sortieren nach:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Nur zu Ende gespielte Spiele zählen. Spiele zwischen zwei Computern werden nicht erfasst.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>Statistik &amp;löschen</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>Am Tisch: zwei Computer. Deren Spiele werden nicht erfasst.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Am Tisch: %1 gegen %2. Die Paarung der beiden ist hervorgehoben.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Am Tisch: %1 gegen %2. Für sie gibt es noch keine Statistik.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Die Statistikdatei konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt, und eine neue Statistik wurde begonnen.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>Die Statistik kann auf diesem Computer nicht gespeichert werden; sie bleibt erhalten, bis Pairlore beendet wird.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>Die Statistik aller Paarungen löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>Die letzten Spiele konnten nicht gespeichert werden. Pairlore versucht es nach dem nächsten Spiel erneut.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>Die Statistikdatei ist voll: Die %1 Paarungen, die am längsten zurückliegen, wurden entfernt.</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Letzte Spiele</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 allein</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Noch keine Statistik.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Vorzeitig verlassen von %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>%1 hat gewonnen</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, über das Netzwerk</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>Am Tisch: ein Computer allein. Seine Spiele werden nicht erfasst.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>Am Tisch: %1 allein. Die Statistik ist hervorgehoben.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>Am Tisch: %1 allein, noch ohne Statistik.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore läuft bereits auf diesem System;<byte value="xd"/>
eine zweite Kopie kann nicht gleichzeitig gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>Die Pfeiltasten wählen eine Karte, Leertaste oder Eingabetaste deckt sie auf</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Neu ausgeteilt. %1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 deckt %2 auf</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Ein Paar %1 abgeräumt. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Ein Paar %1 abgeräumt. %2. %3 ist noch einmal am Zug</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Kein Paar. %1 ist am Zug</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Drücken Sie bitte [F2], wenn Sie noch ein Spiel spielen möchten.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Herzlichen Glückwunsch<byte value="xd"/>%1 gewinnt!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Unentschieden!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Herzlichen Glückwunsch, %1 gewinnt!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (Sie)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Bestleistung: noch keine</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Die erste Bestleistung!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Neue Bestleistung!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Bestleistung eingestellt!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Bestleistung: %1 Züge</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>In %1 Zügen abgeräumt</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Ihre Bestleistung: %1 Züge</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 hat den Tisch in %2 Zügen abgeräumt, die erste Bestleistung.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 hat den Tisch in %2 Zügen abgeräumt, eine neue Bestleistung! Bisher waren es %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 hat den Tisch in %2 Zügen abgeräumt und damit die Bestleistung eingestellt.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 hat den Tisch in %2 Zügen abgeräumt. Die Bestleistung liegt bei %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 hat den Tisch in %2 Zügen abgeräumt.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Pairlore-Symbol</translation>
    </message>
    <message>
        <source>Careware:</source>
        <translation>Careware:</translation>
    </message>
    <message>
        <source>Careware</source>
        <translation>Careware</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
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
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Wartezeiten</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Optionen</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Wartezeiten in Sekunden</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Bei einem Paar</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Ohne Paar</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Zwischen den Karten des Computers</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Zwischen Computer-Partien</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Optionen beim Beenden speichern</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 ist ein Mensch</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 ist der Computer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Name von %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Spielstärke von %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>Von 0, Anfänger, bis 10, Experte</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>Wartezeit bei einem Paar</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>Wartezeit ohne Paar</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>Wartezeit zwischen den Karten des Computers</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>Wartezeit zwischen Computer-Partien</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 in Sekunden</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Gewählter Kartenrücken</translation>
    </message>
</context>
</TS>
