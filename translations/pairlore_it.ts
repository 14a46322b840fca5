<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 versione %2 (%3 bit)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Informazioni</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Gli autori di shareware di solito chiedono a chi tiene i loro programmi di pagare qualcosa per il loro lavoro. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore chiede qualcos’altro, un’idea che chiamiamo Careware. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Se tieni «Pairlore» e ci giochi, per favore dona cinque dollari a una persona in difficoltà: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>un vicino che sta attraversando un brutto periodo, qualcuno che dorme per strada nella tua città o un’associazione che aiuta le persone vicino a te. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Nessuno controllerà, ed è proprio questo il punto: il pagamento è una gentilezza, e ciò che conta è la persona che la riceve. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore usa il toolkit Qt, © The Qt Company Ltd e altri collaboratori, secondo la GNU Lesser General Public License versione 3 (LGPLv3). Quando Qt è ridistribuito con Pairlore, è accompagnato dalle note di copyright e dalle licenze dei suoi autori.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Tutti gli altri marchi commerciali e di servizio appartengono ai rispettivi proprietari.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 gli sviluppatori di Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Tratteggio incrociato</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Intreccio</translation>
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
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Tralcio della notte</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Tralcio del giorno</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quattro pesci</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Tre pesci</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Conchiglia</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castello</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Manciata di carte</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>La «O»</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Dorsi delle carte</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>Le frecce scorrono i dorsi, Spazio o Invio ne sceglie uno</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>riga %1, posto %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>tolta</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>asso di fiori</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>asso di quadri</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>asso di cuori</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>asso di picche</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>due di fiori</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>due di quadri</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>due di cuori</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>due di picche</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>tre di fiori</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>tre di quadri</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>tre di cuori</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>tre di picche</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quattro di fiori</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quattro di quadri</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quattro di cuori</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quattro di picche</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinque di fiori</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinque di quadri</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinque di cuori</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinque di picche</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>sei di fiori</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>sei di quadri</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>sei di cuori</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>sei di picche</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sette di fiori</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sette di quadri</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sette di cuori</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sette di picche</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>otto di fiori</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>otto di quadri</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>otto di cuori</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>otto di picche</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nove di fiori</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nove di quadri</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nove di cuori</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nove di picche</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dieci di fiori</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dieci di quadri</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dieci di cuori</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>fante di fiori</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>fante di quadri</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>fante di cuori</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>fante di picche</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>donna di fiori</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>donna di quadri</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>donna di cuori</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>donna di picche</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>re di fiori</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>re di quadri</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>re di cuori</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>re di picche</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>l’asso di fiori</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>l’asso di quadri</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>l’asso di cuori</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>l’asso di picche</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>il due di fiori</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>il due di quadri</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>il due di cuori</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>il due di picche</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>il tre di fiori</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>il tre di quadri</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>il tre di cuori</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>il tre di picche</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>il quattro di fiori</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>il quattro di quadri</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>il quattro di cuori</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>il quattro di picche</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>il cinque di fiori</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>il cinque di quadri</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>il cinque di cuori</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>il cinque di picche</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>il sei di fiori</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>il sei di quadri</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>il sei di cuori</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>il sei di picche</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>il sette di fiori</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>il sette di quadri</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>il sette di cuori</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>il sette di picche</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>l’otto di fiori</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>l’otto di quadri</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>l’otto di cuori</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>l’otto di picche</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>il nove di fiori</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>il nove di quadri</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>il nove di cuori</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>il nove di picche</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>il dieci di fiori</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>il dieci di quadri</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>il dieci di cuori</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>il dieci di picche</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>il fante di fiori</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>il fante di quadri</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>il fante di cuori</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>il fante di picche</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>la donna di fiori</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>la donna di quadri</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>la donna di cuori</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>la donna di picche</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>il re di fiori</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>il re di quadri</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>il re di cuori</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>il re di picche</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>assi</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>due</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>sei</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>sette</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>otto</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>nove</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>dieci</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>fanti</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>donne</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>re</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accetta</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rifiuta</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 propone una nuova mano</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accetta</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Rifiuta</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 vuole giocare da %2</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 vuole giocare da %2, con il tuo invito</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Chiudi la guida</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Impossibile trovare il file della guida %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Impossibile leggere il file della guida %1.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Un altro computer può &amp;entrare all’indirizzo:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Indirizzo per entrare in questa partita</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Oppure all’indirizzo:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Nessun altro computer può raggiungere questo al momento: non ha alcun indirizzo di rete utilizzabile.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Smetti di ospitare</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>&amp;Invita tramite Internet...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Invita tramite Internet</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Invia questo &amp;link al tuo amico:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Link di invito</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>&amp;Copia il link</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiato.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>Il link fa entrare un amico, una sola volta. Smette di funzionare quando smetti di ospitare; crea un nuovo link per un altro amico.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Fai entrare l’amico invitato &amp;senza chiedere</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>&amp;Nuovo link</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>La chiave di questo computer inizia con %1. Il tuo amico vede lo stesso nella finestra per entrare: confrontatele, se potete.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Il link funziona comunque per un amico sulla stessa rete o in una VPN con te, e per chiunque se inoltri a mano la porta %1 a questo computer nel tuo router.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Sto chiedendo al tuo router di far entrare il tuo amico…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Il tuo router inoltra la porta %1 a questo computer: un amico ovunque su Internet può entrare con questo link.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Nessun router ha risposto alla richiesta di aprire la porta %1: forse non parla UPnP né NAT-PMP, oppure sono disattivati.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Il tuo router non ha voluto aprire la porta %1.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>Questo non è un link di invito: un invito inizia con «pairlore://».</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>Questo invito è stato creato da un’altra versione di Pairlore, che questa non sa leggere. Aggiorna Pairlore, oppure chiedi al tuo amico un indirizzo a cui entrare.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Questo link di invito è incompleto o è stato modificato lungo la strada. Chiedi al tuo amico di copiarlo di nuovo.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Un invito alla partita all’indirizzo %1. La chiave di chi ospita inizia con %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Il tuo router ha aperto la porta %1, ma si trova a sua volta dietro un altro router o l’indirizzo condiviso del tuo fornitore, quindi gli amici altrove non possono raggiungerlo in questo modo.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Il tuo router ha risposto, ma senza aprire la porta %1.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Partecipa a una partita in rete</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Partite nella rete locale:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partite nella rete locale</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Indirizzo:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Indirizzo della partita</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entra</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Ricerca di partite nella rete locale…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Nessuna partita trovata finora nella rete locale.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>La ricerca di partite nella rete locale non è disponibile su questo computer. Puoi comunque scrivere un indirizzo.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>Il nome o l’indirizzo di un computer, seguito da due punti e dalla porta se non è %1, oppure un link di invito che ti ha mandato un amico.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Ospita una partita in rete</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Porta su cui attendere:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>L’altro programma (%1) ha violato le regole della partita in rete. La partita è finita e non viene registrata.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Hai terminato la partita in rete: tu e %1 non giocate più.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Hai chiuso la finestra: tu e %1 non giocate più in rete.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>La sessione del desktop è terminata: tu e %1 non giocate più in rete.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha terminato la partita in rete.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha chiuso Pairlore: la partita in rete è finita.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>%1 ha chiuso la sessione del desktop: la partita in rete è finita.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>L’altro programma (%1) ha terminato la partita sostenendo che questo programma ha violato le regole della partita in rete. La partita è finita e non viene registrata.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 usa una versione di Pairlore con un gioco in rete diverso da questo: le due non possono giocare insieme.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 usa Pairlore %2 e questo computer Pairlore %3: i loro giochi in rete non sono compatibili.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 non ha accettato la tua richiesta di giocare.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 sta già giocando con qualcun altro o sta rispondendo a un’altra richiesta. Riprova più tardi.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 non ha risposto in tempo: nessuno ha accettato la partita, oppure il computer non era raggiungibile.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Nessuna partita ospitata su %1. Controlla l’indirizzo e la porta, e che l’altro giocatore stia ospitando una partita.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>Impossibile trovare il computer %1. Controlla il nome o scrivi il suo indirizzo.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1: connessione persa</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Partita in rete</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>In attesa di un giocatore sulla porta %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>La porta %1 è già in uso su questo computer, quindi non è possibile ospitarvi una partita.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore non ha il permesso di usare la porta %1 su questo computer, quindi non è possibile ospitarvi una partita.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Impossibile ospitare una partita sulla porta %1: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Connessione alla partita su %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>In attesa che %1 accetti…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>In attesa che %1 accetti una nuova mano…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha rifiutato una nuova mano.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Questa mano è finita. Punti: tu %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Questa mano non è finita. Punti: tu %1, %2 %3. Se accetti, le statistiche la contano come una mano abbandonata da %2.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Il computer all’indirizzo %1 non ha stabilito la connessione cifrata richiesta dall’invito: forse non sta ospitando una partita ora, oppure il suo Pairlore è troppo vecchio per gli inviti. Non si è giocato nulla.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>Il computer all’indirizzo %1 non ha mostrato la chiave dell’invito, quindi non gli è stato inviato nulla e non si è giocato nulla. L’invito potrebbe essere vecchio, oppure a quell’indirizzo risponde un altro computer.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>L’invito è già stato usato o non è più valido: chiedine uno nuovo al tuo amico.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Una connessione da %1 ha interrotto l’instaurazione della connessione cifrata: forse non ha accettato la chiave di questo computer. Non si è giocato nulla.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Una connessione da %1 è arrivata con un invito già usato o non più valido, ed è stata respinta.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 arriva con il tuo invito ed entra nella partita.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Impossibile creare un invito: non è stato possibile salvare la chiave di questo computer per gli inviti.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>&amp;Informazioni su Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Punteggio del giocatore 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Punteggio del giocatore 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Anima le carte</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>S&amp;uoni</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>Osp&amp;ita una partita in rete...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>&amp;Partecipa a una partita in rete...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>&amp;Lascia la partita in rete</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>&amp;Gioca da solo</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Punti del giocatore 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Turni giocati</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Record del giocatore 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore è già in una partita in rete. Lasciala prima, poi ospita una partita o partecipa a una di nuovo.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore attende una risposta in una finestra di dialogo. Chiudila prima, poi ospita una partita o partecipa a una di nuovo.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Giocatore 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Ancora nessuna partita da mostrare: la cronologia inizia con la prossima partita.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Ultime partite: %1. %2: vittorie %3, sconfitte %4, pareggi %5; serie migliore %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Mani abbandonate prima della fine: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Ultime partite in solitario: %1. Meno turni: %2; ultima partita: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Grafico delle ultime partite</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Ogni barra è una partita, la più vecchia a sinistra: verso l’alto quando ha vinto %1, verso il basso quando ha vinto %2, lunga quanto la differenza di punti. Un segno sulla linea è un pareggio; una barra solo contornata è una mano abbandonata prima della fine, con i punti al momento dell’abbandono.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Ogni barra è una partita in solitario, la più vecchia a sinistra, alta quanto i turni che ha richiesto. La partita con meno turni è evidenziata.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Nessuna sfida scelta.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (computer, abilità %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Sconfitte</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Pareggi</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Partita migliore</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Serie di vittorie</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (record %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Sfida attuale</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 in rete)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Turno migliore</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Mani abbandonate</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Meno turni</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Turni dell’ultima partita</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Le vittorie del giocatore su tutte le partite, in percentuale; un pareggio conta come partita non vinta.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Punti di tutte le partite, prima quelli del giocatore: 2 punti a coppia, come nella barra di stato.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Mani che ciascun giocatore ha lasciato prima della fine, prima quelle del giocatore: ha lasciato la partita in rete o interrotto la mano. Non contano tra le partite.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>% vittorie</translation>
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
        <translation>(in solitario)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Giocatore attuale in solitario</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Statistiche di Pairlore</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Sfide:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Statistiche di gioco</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Ordina per:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Contano solo le partite giocate fino alla fine. Le partite tra due computer non vengono registrate.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>&amp;Cancella statistiche</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>Al tavolo: due computer. Le loro partite non vengono registrate.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Al tavolo: %1 contro %2. La loro sfida è evidenziata.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Al tavolo: %1 contro %2. Non hanno ancora statistiche.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Non è stato possibile leggere il file delle statistiche. È stato conservato come %1 e sono iniziate nuove statistiche.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>Le statistiche non possono essere salvate su questo computer; vengono conservate fino alla chiusura di Pairlore.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Cancella statistiche</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>Cancellare le statistiche di tutte le sfide? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>Non è stato possibile salvare le ultime partite. Pairlore riproverà dopo la prossima partita.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>Il file delle statistiche è pieno: le %1 sfide giocate meno di recente sono state rimosse.</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Ultime partite</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 contro %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 in solitario</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Ancora nessuna statistica.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turni</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Meno turni</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Abbandonata prima della fine da %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Pareggio</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>Ha vinto %1</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, in rete</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>Al tavolo: un computer in solitario. Le sue partite non vengono registrate.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>Al tavolo: %1 in solitario. Il suo record è evidenziato.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>Al tavolo: %1 in solitario, ancora senza statistiche.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore è già in esecuzione nel sistema;<byte value="xd"/>
non è possibile avviarne una seconda copia contemporaneamente.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Tavolo da gioco</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>Le frecce scelgono una carta, Spazio o Invio la scopre</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nuova mano. Gioca %1</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 scopre %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Coppia di %1 tolta. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Coppia di %1 tolta. %2. %3 gioca ancora</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Nessuna coppia. Gioca %1</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>Gioca %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Premi [F2] se vuoi giocare un’altra partita.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Congratulazioni<byte value="xd"/>%1 vince!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Pareggio!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Congratulazioni, %1 vince!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (tu)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Turni: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Record: ancora nessuno</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Un record da battere!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Record eguagliato!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Record: %1 turni</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Tavolo sgombrato in %1 turni</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Il tuo record: %1 turni</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 ha sgombrato il tavolo in %2 turni, un primo record da battere.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 ha sgombrato il tavolo in %2 turni, un nuovo record! Il precedente era %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 ha sgombrato il tavolo in %2 turni, tanti quanti il record.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 ha sgombrato il tavolo in %2 turni. Il record è %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 ha sgombrato il tavolo in %2 turni.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Icona di Pairlore</translation>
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
        <translation>Licenza:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licenza</translation>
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
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Mazzo</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Attese</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>All’uscita</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Opzioni</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Attese in secondi</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Quando c’è una coppia</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Quando non c’è una coppia</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Tra le carte del computer</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Tra le partite del computer</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Ricorda le opzioni all’uscita</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pagine delle opzioni</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 è una persona</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 è il computer</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nome del %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Abilità del %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>Da 0, principiante, a 10, esperto</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>attesa con coppia</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>attesa senza coppia</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>attesa tra le carte del computer</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>attesa tra le partite del computer</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 in secondi</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>Aumenta l’%1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Riduci l’%1</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Dorso scelto</translation>
    </message>
</context>
</TS>
