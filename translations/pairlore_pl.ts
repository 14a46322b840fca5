<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 wersja %2 (%3-bitowa)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - O programie</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Autorzy programów shareware zwykle proszą osoby, które zatrzymują ich programy, o zapłatę za swoją pracę. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore prosi o coś innego, o coś, co nazywamy Careware. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Jeśli zatrzymasz „Pairlore” i będziesz w niego grać, daj proszę pięć dolarów komuś w potrzebie: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>sąsiadowi, który przechodzi trudny czas, komuś, kto śpi na ulicy w twoim mieście, albo organizacji dobroczynnej, która pomaga ludziom w twojej okolicy. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Nikt tego nie sprawdzi i właśnie o to chodzi: ta zapłata jest życzliwym gestem, a liczy się osoba, która ją otrzyma. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore korzysta z biblioteki Qt, © The Qt Company Ltd i inni współtwórcy, na licencji GNU Lesser General Public License w wersji 3 (LGPLv3). Gdy Qt jest rozpowszechniane razem z Pairlore, towarzyszą mu informacje o prawach autorskich i licencje jego twórców.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Wszystkie pozostałe znaki towarowe i usługowe należą do ich właścicieli.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 twórcy programu Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>zaznaczony</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Kratka</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Splot</translation>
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
        <translation>Róża</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Pnącze nocy</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Pnącze dnia</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Cztery ryby</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Trzy ryby</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Muszla</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Zamek</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Garść kart</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>Litera „O”</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Rewersy kart</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>Strzałki przechodzą między rewersami, spacja lub Enter wybiera jeden z nich</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>rząd %1, miejsce %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>zdjęta</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>as trefl</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as karo</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as kier</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as pik</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dwójka trefl</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dwójka karo</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dwójka kier</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dwójka pik</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>trójka trefl</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>trójka karo</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>trójka kier</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>trójka pik</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>czwórka trefl</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>czwórka karo</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>czwórka kier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>czwórka pik</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>piątka trefl</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>piątka karo</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>piątka kier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>piątka pik</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>szóstka trefl</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>szóstka karo</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>szóstka kier</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>szóstka pik</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>siódemka trefl</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>siódemka karo</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>siódemka kier</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>siódemka pik</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ósemka trefl</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ósemka karo</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ósemka kier</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ósemka pik</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>dziewiątka trefl</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>dziewiątka karo</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>dziewiątka kier</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>dziewiątka pik</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dziesiątka trefl</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dziesiątka karo</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dziesiątka kier</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dziesiątka pik</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>walet trefl</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>walet karo</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>walet kier</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>walet pik</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dama trefl</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dama karo</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dama kier</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dama pik</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>król trefl</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>król karo</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>król kier</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>król pik</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>asa trefl</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>asa karo</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>asa kier</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>asa pik</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>dwójkę trefl</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>dwójkę karo</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>dwójkę kier</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>dwójkę pik</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>trójkę trefl</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>trójkę karo</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>trójkę kier</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>trójkę pik</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>czwórkę trefl</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>czwórkę karo</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>czwórkę kier</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>czwórkę pik</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>piątkę trefl</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>piątkę karo</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>piątkę kier</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>piątkę pik</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>szóstkę trefl</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>szóstkę karo</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>szóstkę kier</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>szóstkę pik</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>siódemkę trefl</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>siódemkę karo</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>siódemkę kier</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>siódemkę pik</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>ósemkę trefl</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>ósemkę karo</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>ósemkę kier</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>ósemkę pik</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>dziewiątkę trefl</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>dziewiątkę karo</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>dziewiątkę kier</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>dziewiątkę pik</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>dziesiątkę trefl</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>dziesiątkę karo</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>dziesiątkę kier</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>dziesiątkę pik</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>waleta trefl</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>waleta karo</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>waleta kier</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>waleta pik</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>damę trefl</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>damę karo</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>damę kier</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>damę pik</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>króla trefl</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>króla karo</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>króla kier</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>króla pik</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>asów</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>dwójek</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>trójek</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>czwórek</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>piątek</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>szóstek</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>siódemek</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>ósemek</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>dziewiątek</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>dziesiątek</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>waletów</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>dam</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>królów</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Przyjmij</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 proponuje nowe rozdanie</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Przyjmij</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Odmów</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 z adresu %2 chce zagrać</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 z adresu %2 chce zagrać, z Twoim zaproszeniem</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Pomoc programu %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Zamknij pomoc</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Nie znaleziono pliku pomocy %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Nie można odczytać pliku pomocy %1.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Inny komputer może &amp;dołączyć pod adresem:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Adres, pod którym można dołączyć do tej gry</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Lub pod adresem:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Żaden inny komputer nie może się teraz połączyć z tym komputerem: nie ma on użytecznego adresu sieciowego.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Przestań czekać</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>&amp;Zaproś przez Internet...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Zaproś przez Internet</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Wyślij znajomemu ten &amp;link:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Link z zaproszeniem</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>&amp;Kopiuj link</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>Link wpuszcza jednego znajomego, jeden raz. Przestaje działać, gdy przestaniesz czekać na graczy; dla innego znajomego utwórz nowy link.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Wpuść zaproszonego znajomego &amp;bez pytania</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>&amp;Nowy link</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Klucz tego komputera zaczyna się od %1. Znajomy widzi to samo w oknie dołączania: porównajcie je, jeśli możecie.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Link nadal działa dla znajomego w tej samej sieci lub w tej samej sieci VPN, a dla każdego, jeśli ręcznie przekierujesz w routerze port %1 na ten komputer.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Proszę router o wpuszczenie znajomego…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Router przekierowuje port %1 na ten komputer: znajomy w dowolnym miejscu w Internecie może dołączyć przez ten link.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Żaden router nie odpowiedział na prośbę o otwarcie portu %1: może nie obsługuje UPnP ani NAT-PMP albo są wyłączone.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Router nie zgodził się otworzyć portu %1.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>To nie jest link z zaproszeniem: zaproszenie zaczyna się od „pairlore://”.</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>To zaproszenie utworzyła inna wersja Pairlore, której ta nie umie odczytać. Zaktualizuj Pairlore albo poproś znajomego o adres do dołączenia.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Ten link z zaproszeniem jest niepełny albo został po drodze zmieniony. Poproś znajomego, żeby skopiował go jeszcze raz.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Zaproszenie do gry pod adresem %1. Klucz gospodarza zaczyna się od %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Router otworzył port %1, ale sam stoi za innym routerem lub wspólnym adresem dostawcy, więc znajomi z zewnątrz nie dotrą do niego tą drogą.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Router odpowiedział, ale nie otworzył portu %1.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Dołącz do gry sieciowej</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Gry w sieci lokalnej:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Gry w sieci lokalnej</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>A&amp;dres:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Adres gry, do której chcesz dołączyć</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>Dołą&amp;cz</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Szukanie gier w sieci lokalnej…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Nie znaleziono jeszcze żadnej gry w sieci lokalnej.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>Wyszukiwanie gier w sieci lokalnej nie jest dostępne na tym komputerze. Nadal możesz wpisać adres.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>Nazwa lub adres komputera, a po dwukropku port, jeśli nie jest to %1, albo link z zaproszeniem od znajomego.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Utwórz grę sieciową</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Port, na którym czekać:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Program drugiej strony (%1) złamał zasady gry sieciowej. Gra jest zakończona i nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Zakończono grę sieciową z graczem %1.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Okno zostało zamknięte: gra sieciowa z graczem %1 dobiegła końca.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>Sesja pulpitu została zakończona: gra sieciowa z graczem %1 dobiegła końca.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Druga strona (%1) zakończyła grę sieciową.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Druga strona (%1) zamknęła Pairlore: gra sieciowa dobiegła końca.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>Sesja pulpitu drugiej strony (%1) została zakończona. Gra sieciowa dobiegła końca.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>Program drugiej strony (%1) zakończył grę, twierdząc, że ten program złamał zasady gry sieciowej. Gra jest zakończona i nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 ma wersję Pairlore z inną grą sieciową: te dwie wersje nie mogą grać razem.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 ma Pairlore %2, a ten komputer Pairlore %3: ich gry sieciowe nie są ze sobą zgodne.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Druga strona (%1) nie przyjęła twojej prośby o grę.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 gra już z kimś innym albo odpowiada na inną prośbę. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Brak odpowiedzi na czas (%1): nikt nie przyjął gry albo komputer jest nieosiągalny.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Pod adresem %1 nie ma żadnej gry. Sprawdź adres i port oraz to, czy drugi gracz utworzył już grę.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>Nie znaleziono komputera %1. Sprawdź jego nazwę albo wpisz adres.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Utracono połączenie: %1</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Gra sieciowa</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>Oczekiwanie na gracza na porcie %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Port %1 jest już używany na tym komputerze, więc nie można na nim utworzyć gry.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore nie może używać portu %1 na tym komputerze, więc nie można na nim utworzyć gry.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Nie można utworzyć gry na porcie %1: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Dołączanie do gry: %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Oczekiwanie, aż %1 przyjmie prośbę…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Oczekiwanie, aż %1 zgodzi się na nowe rozdanie…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Druga strona (%1) odrzuciła nowe rozdanie.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>To rozdanie się zakończyło. Punkty: ty %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>To rozdanie jeszcze trwa. Punkty: ty %1, %2 %3. Po akceptacji statystyki policzą je jako rozdanie porzucone przez gracza %2.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Komputer pod adresem %1 nie nawiązał szyfrowanego połączenia, którego wymaga zaproszenie: być może nie prowadzi teraz gry albo jego Pairlore jest za stary na zaproszenia. Nic nie zostało rozegrane.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Komputer pod adresem %1 nie pokazał klucza z zaproszenia, więc nic do niego nie wysłano i nic nie zostało rozegrane. Zaproszenie może być stare albo pod tym adresem odpowiada inny komputer.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>Zaproszenie zostało już użyte lub nie jest już ważne: poproś znajomego o nowe.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Połączenie z %1 przerwało nawiązywanie szyfrowanego połączenia: być może nie przyjęło klucza tego komputera. Nic nie zostało rozegrane.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Połączenie z %1 przyszło z zaproszeniem, które zostało już użyte lub nie jest już ważne, i zostało odrzucone.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 przychodzi z twoim zaproszeniem i dołącza do gry.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Nie można utworzyć zaproszenia: nie udało się zapisać klucza tego komputera do zaproszeń.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Rozdaj</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>&amp;O programie Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Wynik gracza 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Wynik gracza 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Animuj karty</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>&amp;Dźwięki</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>&amp;Utwórz grę sieciową...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>Dołą&amp;cz do gry sieciowej...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>O&amp;puść grę sieciową</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>&amp;Graj w pojedynkę</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Punkty gracza 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Wykonane ruchy</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Rekord gracza 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore jest już w grze sieciowej. Najpierw ją opuść, a potem ponownie utwórz grę lub dołącz do gry.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore czeka na odpowiedź w oknie dialogowym. Najpierw je zamknij, a potem ponownie utwórz grę lub dołącz do gry.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Gracz 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Na razie brak gier do pokazania: historia zaczyna się od następnej gry.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Ostatnie gry: %1. %2: wygrane %3, przegrane %4, remisy %5; najdłuższa seria %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Rozdania porzucone przed końcem: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Ostatnie gry w pojedynkę: %1. Najmniej tur: %2; ostatnia gra: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Wykres ostatnich gier</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Każdy słupek to jedna gra, najstarsza po lewej. W górę: wygrywa %1, w dół: wygrywa %2; długość to różnica punktów. Kreska na linii to remis; słupek z samym obrysem to rozdanie porzucone przed końcem, z punktami z chwili porzucenia.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Każdy słupek to jedna gra w pojedynkę, najstarsza po lewej, o wysokości równej liczbie tur. Gra z najmniejszą liczbą tur jest wyróżniona.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Nie wybrano pojedynku.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (komputer, poziom %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Najlepsza gra</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Seria wygranych</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (najdłuższa %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Bieżący pojedynek</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 przez sieć)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Najlepsza tura</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Porzucone rozdania</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Najmniej tur</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Tury w ostatniej grze</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Wygrane gracza spośród wszystkich gier, w procentach; remis liczy się jako gra niewygrana.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Punkty ze wszystkich gier, najpierw gracza: 2 punkty za parę, tak jak na pasku stanu.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Rozdania porzucone przez każdego z graczy przed końcem, najpierw gracza: opuszczenie gry sieciowej lub przerwanie rozdania. Nie liczą się do gier.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>% wygranych</translation>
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
        <translation>(w pojedynkę)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Bieżący gracz w pojedynkę</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Statystyki Pairlore</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Pojedynki:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Statystyki gier</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Sortuj według:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Liczą się tylko gry rozegrane do końca. Gry między dwoma komputerami nie są zapisywane.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>&amp;Wyczyść statystyki</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>Przy stole: dwa komputery. Ich gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Przy stole: %1 przeciw %2. Ich pojedynek jest wyróżniony.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Przy stole: %1 przeciw %2. Nie mają jeszcze statystyk.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Nie udało się odczytać pliku statystyk. Zachowano go jako %1 i rozpoczęto nowe statystyki.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>Statystyk nie można zapisać na tym komputerze; zostaną zachowane do zamknięcia Pairlore.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Wyczyść statystyki</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>Wyczyścić statystyki wszystkich pojedynków? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>Nie udało się zapisać ostatnich gier. Pairlore spróbuje ponownie po następnej grze.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>Plik statystyk jest pełny: usunięto pojedynki rozegrane najdawniej (%1).</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Ostatnie gry</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 przeciw %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 w pojedynkę</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Brak statystyk.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tury</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwagi</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Najmniej tur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Porzucone przed końcem przez: %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>Wygrana: %1</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, przez sieć</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>Przy stole: komputer w pojedynkę. Jego gry nie są zapisywane.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>Przy stole: %1 w pojedynkę. Statystyka jest wyróżniona.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>Przy stole: %1 w pojedynkę, jeszcze bez statystyk.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore jest już uruchomiony w systemie;<byte value="xd"/>
nie można jednocześnie uruchomić drugiej kopii.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Stół z kartami</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>Strzałki wybierają kartę, spacja lub Enter ją odkrywa</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nowe rozdanie. Teraz gra %1</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 odkrywa %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Para %1 zdjęta. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Para %1 zdjęta. %2. %3 gra dalej</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Brak pary. Teraz gra %1</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>Teraz gra %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Naciśnij [F2], jeśli chcesz zagrać jeszcze raz.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Gratulacje<byte value="xd"/>Wygrywa %1!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Remis!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Gratulacje! Wygrywa %1!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (ty)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Ruchy: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Rekord: jeszcze brak</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Pierwszy rekord!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Rekord wyrównany!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Najmniej ruchów: %1</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Stół oczyszczony w %1 ruchach</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Twój rekord: %1</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1: stół oczyszczony w %2 ruchach, pierwszy rekord do pobicia.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1: stół oczyszczony w %2 ruchach, nowy rekord! Poprzedni wynosił %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1: stół oczyszczony w %2 ruchach, tyle samo co rekord.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1: stół oczyszczony w %2 ruchach. Rekord wynosi %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1: stół oczyszczony w %2 ruchach.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Ikona programu Pairlore</translation>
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
        <translation>Licencja:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencja</translation>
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
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Talia</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Opóźnienia</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Przy wyjściu</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Opcje</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Człowiek</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Nowicjusz</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Ekspert</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Opóźnienia w sekundach</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Gdy jest para</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Gdy nie ma pary</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Między kartami komputera</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Między partiami komputerów</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Zapamiętaj opcje przy wyjściu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Strony opcji</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 to człowiek</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 to komputer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>%1 – imię</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>%1 – poziom gry</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>Od 0, nowicjusz, do 10, ekspert</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>opóźnienie przy parze</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>opóźnienie bez pary</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>opóźnienie między kartami komputera</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>opóźnienie między partiami komputerów</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 w sekundach</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>Zwiększ %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Zmniejsz %1</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Wybrany rewers</translation>
    </message>
</context>
</TS>
