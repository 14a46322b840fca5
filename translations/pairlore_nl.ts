<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 versie %2 (%3-bits)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Over</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Makers van shareware vragen de mensen die hun programma’s houden meestal om iets te betalen voor het werk. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore vraagt iets anders, een idee dat we Careware noemen. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Als u ‘Pairlore’ houdt en speelt, geef dan alstublieft vijf dollar aan iemand die het nodig heeft: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>een buur die het moeilijk heeft, iemand die in uw stad op straat slaapt, of een goed doel dat mensen bij u in de buurt helpt. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Niemand controleert het, en daar gaat het juist om: de betaling is een vriendelijk gebaar, en het gaat om degene die het ontvangt. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore gebruikt de Qt-toolkit, © The Qt Company Ltd en andere bijdragers, onder de GNU Lesser General Public License versie 3 (LGPLv3). Waar Qt met Pairlore wordt meegeleverd, gaan de auteursrechtregels en licenties van de makers ervan mee.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Alle andere handelsmerken en dienstmerken zijn eigendom van hun respectieve eigenaars.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 de ontwikkelaars van Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kruisarcering</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Weefsel</translation>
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
        <translation>Roos</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Rank van de nacht</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Rank van de dag</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Vier vissen</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Drie vissen</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Schelp</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Kasteel</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Eiland</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Handvol kaarten</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>De ‘O’</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Kaartruggen</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>De pijltjestoetsen gaan langs de kaartruggen, spatie of Enter kiest er een</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>rij %1, plaats %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>weggenomen</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>klaverenaas</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>ruitenaas</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>hartenaas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>schoppenaas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>klaverentwee</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>ruitentwee</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>hartentwee</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>schoppentwee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>klaverendrie</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>ruitendrie</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>hartendrie</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>schoppendrie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>klaverenvier</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>ruitenvier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>hartenvier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>schoppenvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>klaverenvijf</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>ruitenvijf</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>hartenvijf</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>schoppenvijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>klaverenzes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>ruitenzes</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>hartenzes</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>schoppenzes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>klaverenzeven</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>ruitenzeven</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>hartenzeven</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>klaverenacht</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ruitenacht</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>hartenacht</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>schoppenacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>klaverennegen</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>ruitennegen</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>hartennegen</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>schoppennegen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>klaverentien</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>ruitentien</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>hartentien</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>schoppentien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>klaverenboer</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>ruitenboer</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>hartenboer</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>schoppenboer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>klaverenvrouw</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>ruitenvrouw</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>hartenvrouw</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>schoppenvrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>klaverenheer</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>ruitenheer</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>hartenheer</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>schoppenheer</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenaas</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenaas</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenaas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenaas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverentwee</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitentwee</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>de hartentwee</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>de schoppentwee</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverendrie</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitendrie</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>de hartendrie</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>de schoppendrie</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenvier</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenvier</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenvier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenvier</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenvijf</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenvijf</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenvijf</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenvijf</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenzes</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenzes</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenzes</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenzes</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenzeven</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenzeven</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenzeven</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenzeven</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenacht</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenacht</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenacht</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenacht</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverennegen</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitennegen</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>de hartennegen</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>de schoppennegen</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverentien</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitentien</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>de hartentien</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>de schoppentien</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenboer</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenboer</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenboer</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenboer</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenvrouw</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenvrouw</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenvrouw</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenvrouw</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>de klaverenheer</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>de ruitenheer</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>de hartenheer</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>de schoppenheer</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>azen</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>zessen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>zevens</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>negens</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>tienen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>boeren</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>vrouwen</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>heren</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepteren</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Weigeren</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 stelt voor opnieuw te delen</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepteren</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Weigeren</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 wil spelen vanaf %2</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 wil spelen vanaf %2, met uw uitnodiging</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Help bij %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Help sluiten</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Het helpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Het helpbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Een andere computer kan &amp;meedoen via:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Adres om aan dit spel mee te doen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Of via:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Geen andere computer kan deze nu bereiken: hij heeft geen bruikbaar netwerkadres.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Niet meer aanbieden</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>Via internet &amp;uitnodigen...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Via internet uitnodigen</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Stuur uw vriend deze &amp;link:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Uitnodigingslink</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>Link &amp;kopiëren</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Gekopieerd.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>De link laat één vriend binnen, één keer. Hij werkt niet meer zodra u het spel niet meer aanbiedt; maak een nieuwe link voor een andere vriend.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Mijn uitgenodigde vriend &amp;zonder vragen binnenlaten</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>&amp;Nieuwe link</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>De sleutel van deze computer begint met %1. Uw vriend ziet hetzelfde in het venster om mee te doen: vergelijk ze als het kan.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>De link werkt nog wel voor een vriend op hetzelfde netwerk of met u in een VPN, en voor iedereen als u poort %1 met de hand in uw router naar deze computer doorstuurt.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Uw router wordt gevraagd uw vriend binnen te laten…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Uw router stuurt poort %1 door naar deze computer: een vriend waar dan ook op internet kan met deze link meedoen.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Geen router antwoordde op het verzoek poort %1 te openen: misschien kent hij UPnP noch NAT-PMP, of staan ze uit.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Uw router wilde poort %1 niet openen.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>Dit is geen uitnodigingslink: een uitnodiging begint met ‘pairlore://’.</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>Deze uitnodiging is gemaakt door een andere versie van Pairlore, die deze niet kan lezen. Werk Pairlore bij, of vraag uw vriend om een adres om mee te doen.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Deze uitnodigingslink is niet compleet of onderweg veranderd. Vraag uw vriend hem opnieuw te kopiëren.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Een uitnodiging voor het spel op %1. De sleutel van de gastheer begint met %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Uw router heeft poort %1 geopend, maar staat zelf achter een andere router of het gedeelde adres van uw provider, dus vrienden elders kunnen hem zo niet bereiken.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Uw router antwoordde, maar opende poort %1 daarbij niet.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Meedoen aan een netwerkspel</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spellen in het lokale netwerk:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Spellen in het lokale netwerk</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Adres van het spel</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Meedoen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Zoeken naar spellen in het lokale netwerk…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Nog geen spellen gevonden in het lokale netwerk.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>Spellen zoeken in het lokale netwerk is op deze computer niet beschikbaar. U kunt wel een adres typen.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>De naam of het adres van een computer, gevolgd door een dubbele punt en de poort als die niet %1 is, of een uitnodigingslink die een vriend u stuurde.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Netwerkspel aanbieden</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Poort om op te wachten:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Het andere programma (%1) heeft de regels van het netwerkspel overtreden. Het spel is voorbij en wordt niet bijgehouden.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>U hebt het netwerkspel met %1 beëindigd.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>U hebt het venster gesloten: het netwerkspel met %1 is voorbij.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>De bureaubladsessie is beëindigd: het netwerkspel met %1 is voorbij.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 heeft het netwerkspel beëindigd.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 heeft Pairlore gesloten: het netwerkspel is voorbij.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>De bureaubladsessie van %1 is beëindigd. Het netwerkspel is voorbij.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>Het andere programma (%1) heeft het spel beëindigd, omdat dit programma volgens dat programma de regels van het netwerkspel heeft overtreden. Het spel is voorbij en wordt niet bijgehouden.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 heeft een versie van Pairlore met een ander netwerkspel: de twee kunnen niet samen spelen.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 heeft Pairlore %2 en deze computer Pairlore %3: hun netwerkspellen passen niet bij elkaar.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 heeft uw verzoek om te spelen niet aangenomen.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 speelt al met iemand anders of beantwoordt een ander verzoek. Probeer het later nog eens.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Geen tijdig antwoord van %1: niemand heeft het spel aangenomen, of de computer was niet bereikbaar.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Op %1 wordt geen spel aangeboden. Controleer het adres en de poort, en of de andere speler al een spel aanbiedt.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>De computer %1 is niet gevonden. Controleer de naam of typ het adres.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Verbinding met %1 verbroken</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Netwerkspel</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>Wachten op een speler op poort %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Poort %1 is op deze computer al in gebruik, dus daar kan geen spel worden aangeboden.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore mag poort %1 op deze computer niet gebruiken, dus daar kan geen spel worden aangeboden.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Op poort %1 kan geen spel worden aangeboden: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Verbinden met het spel op %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Wachten tot %1 accepteert…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Wachten tot %1 instemt met opnieuw delen…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 wil niet opnieuw delen.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Dit spel is uit. Punten: u %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Dit spel is nog niet uit. Punten: u %1, %2 %3. Als u ingaat op het voorstel, telt het in de statistieken als een spel dat %2 voortijdig heeft verlaten.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>De computer op %1 heeft de versleutelde verbinding die de uitnodiging vraagt niet opgezet: misschien biedt hij nu geen spel aan, of is zijn Pairlore te oud voor uitnodigingen. Er is niets gespeeld.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>De computer op %1 liet niet de sleutel uit de uitnodiging zien, dus er is niets naartoe gestuurd en niets gespeeld. De uitnodiging is misschien oud, of op dat adres antwoordt een andere computer.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>De uitnodiging is al gebruikt of niet meer geldig: vraag uw vriend om een nieuwe.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Een verbinding vanaf %1 heeft het opzetten van de versleutelde verbinding afgebroken: misschien nam ze de sleutel van deze computer niet aan. Er is niets gespeeld.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Een verbinding vanaf %1 kwam met een uitnodiging die al gebruikt is of niet meer geldig is, en is geweigerd.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 komt met uw uitnodiging en doet mee aan het spel.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Er kan geen uitnodiging worden gemaakt: de sleutel van deze computer voor uitnodigingen kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Helponderwerpen</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>&amp;Over Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Score van speler 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Beurt</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Score van speler 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Statistieken...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Kaarten animeren</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>Netwerkspel aan&amp;bieden...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>&amp;Meedoen aan een netwerkspel...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>Netwerkspel &amp;verlaten</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>A&amp;lleen spelen</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Punten van speler 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Gespeelde beurten</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Record van speler 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore zit al in een netwerkspel. Verlaat het eerst en bied daarna opnieuw een spel aan of doe opnieuw mee.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore wacht op een antwoord in een dialoogvenster. Sluit het eerst en bied daarna opnieuw een spel aan of doe opnieuw mee.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Speler 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Nog geen spellen om te tonen: de geschiedenis begint bij het volgende spel.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Laatste spellen: %1. %2: gewonnen %3, verloren %4, gelijk %5; langste winstreeks %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Voortijdig verlaten spellen: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Laatste spellen alleen: %1. Minste beurten: %2; laatste spel: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Grafiek van de laatste spellen</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Elke balk is een spel, het oudste links: omhoog als %1 won, omlaag als %2 won, zo lang als het verschil in punten. Een streepje op de lijn is gelijkspel; een balk met alleen een omtrek is een voortijdig verlaten spel, met de punten op het moment van verlaten.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Elke balk is een spel alleen, het oudste links, zo hoog als het aantal beurten. Het spel met de minste beurten is gemarkeerd.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Er is geen duel gekozen.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (computer, niveau %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Tegenstander</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Beste spel</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Winstreeks</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Laatst gespeeld</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (langste %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Huidig duel</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 via het netwerk)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Beste beurt</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Voortijdig verlaten</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Minste beurten</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Beurten in het laatste spel</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Het aandeel gewonnen spellen van de speler, in procenten; gelijkspel telt als niet gewonnen.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Punten over alle spellen, die van de speler eerst: 2 punten per paar, zoals de statusbalk ze telt.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Spellen die elke speler voortijdig verliet, die van de speler eerst: het netwerkspel verlaten of het spel afgebroken. Ze tellen niet mee bij de spellen.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>Winst-%</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <extracomment>A count of each of two players, read out (&quot;Ann 120, Bob 98&quot;).</extracomment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A share in percent (&quot;64%&quot;); write it as your language writes percentages.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>(alone)</source>
        <extracomment>In the Opponent column: the player played alone.</extracomment>
        <translation>(alleen)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Huidige speler alleen</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Pairlore-statistieken</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Duels:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Spelstatistieken</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sorteren op:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Alleen uitgespeelde spellen tellen. Spellen tussen twee computers worden niet bijgehouden.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>Statistieken &amp;wissen</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>Aan tafel: twee computers. Hun spellen worden niet bijgehouden.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Aan tafel: %1 tegen %2. Hun duel is gemarkeerd.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Aan tafel: %1 tegen %2. Ze hebben nog geen statistieken.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Het statistiekenbestand kon niet worden gelezen. Het is bewaard als %1 en er zijn nieuwe statistieken begonnen.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>De statistieken kunnen op deze computer niet worden opgeslagen; ze blijven bewaard tot Pairlore wordt afgesloten.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Statistieken wissen</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>De statistieken van alle duels wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>De laatste spellen konden niet worden opgeslagen. Pairlore probeert het na het volgende spel opnieuw.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>Het statistiekenbestand is vol: de %1 duels die het langst geleden zijn gespeeld, zijn verwijderd.</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Laatste spellen</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 tegen %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 alleen</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Nog geen statistieken.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Afgelopen</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Minste beurten</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Voortijdig verlaten door %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Gelijkspel</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>%1 heeft gewonnen</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, via het netwerk</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>Aan tafel: een computer alleen. Zijn spellen worden niet bijgehouden.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>Aan tafel: %1 alleen. De statistiek is gemarkeerd.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>Aan tafel: %1 alleen, nog zonder statistieken.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore draait al op dit systeem;<byte value="xd"/>
een tweede exemplaar kan niet tegelijk worden gestart.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Speeltafel</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>De pijltjestoetsen kiezen een kaart, spatie of Enter draait hem om</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nieuw spel. %1 is aan de beurt</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 draait %2 om</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Twee %1 weggenomen. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Twee %1 weggenomen. %2. %3 is nog een keer aan de beurt</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Geen paar. %1 is aan de beurt</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Druk op [F2] als u nog een spel wilt spelen.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Gefeliciteerd<byte value="xd"/>%1 wint!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Gelijkspel!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Gefeliciteerd, %1 wint!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (u)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Beurten: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Record: nog geen</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Een eerste record!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Record geëvenaard!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Record: %1 beurten</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Tafel leeg in %1 beurten</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Uw record: %1 beurten</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 heeft de tafel in %2 beurten leeggespeeld, een eerste record om te verbeteren.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 heeft de tafel in %2 beurten leeggespeeld, een nieuw record! Het vorige was %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 heeft de tafel in %2 beurten leeggespeeld, evenveel als het record.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 heeft de tafel in %2 beurten leeggespeeld. Het record is %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 heeft de tafel in %2 beurten leeggespeeld.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Pictogram van Pairlore</translation>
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
        <translation>Licentie:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licentie</translation>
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
        <translation>Spelers</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Kaarten</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Wachttijden</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Bij afsluiten</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Opties</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Mens</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Wachttijd in seconden</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Als er een paar is</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Als er geen paar is</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Tussen de kaarten van de computer</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Tussen de spellen van de computer</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Opties onthouden bij afsluiten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Optiepagina’s</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 is een mens</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 is de computer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Naam van %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Niveau van %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>Van 0, beginner, tot 10, expert</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>wachttijd als er een paar is</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>wachttijd als er geen paar is</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>wachttijd tussen de kaarten van de computer</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>wachttijd tussen de spellen van de computer</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 in seconden</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>%1 verhogen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verlagen</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Gekozen kaartrug</translation>
    </message>
</context>
</TS>
