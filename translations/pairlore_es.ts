<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 versión %2 (%3 bits)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Acerca de</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Los autores de shareware suelen pedir a quienes se quedan con sus programas que les paguen algo por su trabajo. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>Pairlore pide otra cosa, una idea que llamamos Careware. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Si se queda con «Pairlore» y juega con él, dé por favor cinco dólares a una persona necesitada: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>un vecino que esté pasando por un mal momento, alguien que duerma en la calle en su ciudad o una organización benéfica que ayude a la gente cerca de usted. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Nadie lo comprobará, y de eso se trata: el pago es un gesto de bondad, y lo que importa es la persona que lo recibe. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>Pairlore usa el kit de herramientas Qt, © The Qt Company Ltd y otros colaboradores, bajo la Licencia Pública General Reducida de GNU versión 3 (LGPLv3). Cuando Qt se distribuye junto con Pairlore, va acompañado de los avisos de derechos de autor y las licencias de sus creadores.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Todas las demás marcas comerciales y de servicio son propiedad de sus respectivos dueños.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 los desarrolladores de Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>seleccionado</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Trama cruzada</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Tejido</translation>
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
        <translation>Enredadera de la noche</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Enredadera del día</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Cuatro peces</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Tres peces</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Concha</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Puñado de cartas</translation>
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
        <translation>Reversos de las cartas</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>Las flechas recorren los reversos, Espacio o Intro elige uno</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>fila %1, posición %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>as de tréboles</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>as de diamantes</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>as de corazones</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>as de picas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dos de tréboles</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dos de diamantes</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dos de corazones</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dos de picas</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>tres de tréboles</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>tres de diamantes</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>tres de corazones</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>tres de picas</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>cuatro de tréboles</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>cuatro de diamantes</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>cuatro de corazones</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>cuatro de picas</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinco de tréboles</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinco de diamantes</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinco de corazones</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinco de picas</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>seis de tréboles</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>seis de diamantes</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>seis de corazones</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>seis de picas</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>siete de tréboles</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>siete de diamantes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>siete de corazones</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>siete de picas</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>ocho de tréboles</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>ocho de diamantes</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>ocho de corazones</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>ocho de picas</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nueve de tréboles</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nueve de diamantes</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nueve de corazones</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nueve de picas</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>diez de tréboles</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>diez de diamantes</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>diez de corazones</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>diez de picas</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>jota de tréboles</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>jota de diamantes</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>jota de corazones</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>jota de picas</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>reina de tréboles</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>reina de diamantes</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>reina de corazones</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>reina de picas</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>rey de tréboles</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>rey de diamantes</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>rey de corazones</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>rey de picas</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>el as de tréboles</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>el as de diamantes</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>el as de corazones</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>el as de picas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>el dos de tréboles</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>el dos de diamantes</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>el dos de corazones</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>el dos de picas</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>el tres de tréboles</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>el tres de diamantes</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>el tres de corazones</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>el tres de picas</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>el cuatro de tréboles</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>el cuatro de diamantes</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>el cuatro de corazones</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>el cuatro de picas</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>el cinco de tréboles</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>el cinco de diamantes</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>el cinco de corazones</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>el cinco de picas</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>el seis de tréboles</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>el seis de diamantes</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>el seis de corazones</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>el seis de picas</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>el siete de tréboles</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>el siete de diamantes</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>el siete de corazones</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>el siete de picas</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>el ocho de tréboles</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>el ocho de diamantes</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>el ocho de corazones</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>el ocho de picas</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>el nueve de tréboles</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>el nueve de diamantes</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>el nueve de corazones</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>el nueve de picas</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>el diez de tréboles</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>el diez de diamantes</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>el diez de corazones</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>el diez de picas</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>la jota de tréboles</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>la jota de diamantes</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>la jota de corazones</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>la jota de picas</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>la reina de tréboles</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>la reina de diamantes</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>la reina de corazones</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>la reina de picas</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>el rey de tréboles</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>el rey de diamantes</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>el rey de corazones</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>el rey de picas</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>seises</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>sietes</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>ochos</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>nueves</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>reyes</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 propone un nuevo reparto</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Rechazar</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 quiere jugar desde %2</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 quiere jugar desde %2, con su invitación</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Cerrar la ayuda</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Otro ordenador puede &amp;unirse en:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Dirección para unirse a esta partida</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>O en:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Ningún otro ordenador puede llegar a este ahora: no tiene ninguna dirección de red utilizable.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Dejar de esperar</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>&amp;Invitar por Internet...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Invitar por Internet</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Envíe este &amp;enlace a su amigo:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Enlace de invitación</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>&amp;Copiar enlace</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>El enlace deja entrar a un amigo, una sola vez. Deja de funcionar cuando deja de esperar jugadores; cree un enlace nuevo para otro amigo.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Dejar entrar a mi amigo invitado &amp;sin preguntar</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>Enlace &amp;nuevo</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>La clave de este ordenador empieza por %1. Su amigo ve lo mismo en el diálogo para unirse: compárelas si puede.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>El enlace sigue sirviendo a un amigo en la misma red o en una VPN con usted, y a cualquiera si redirige a mano el puerto %1 a este ordenador en su router.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Pidiendo a su router que deje entrar a su amigo…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Su router redirige el puerto %1 a este ordenador: un amigo en cualquier lugar de Internet puede unirse con este enlace.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Ningún router respondió a la petición de abrir el puerto %1: quizá no hable UPnP ni NAT-PMP, o los tenga desactivados.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Su router se negó a abrir el puerto %1.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>Esto no es un enlace de invitación: una invitación empieza por «pairlore://».</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>Esta invitación la hizo otra versión de Pairlore, que esta no sabe leer. Actualice Pairlore o pida a su amigo una dirección a la que unirse.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Este enlace de invitación está incompleto o se alteró por el camino. Pida a su amigo que lo copie de nuevo.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Una invitación a la partida en %1. La clave del anfitrión empieza por %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Su router abrió el puerto %1, pero está a su vez detrás de otro router o de la dirección compartida de su proveedor, así que los amigos de fuera no pueden llegar a él por ese camino.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Su router respondió, pero sin abrir el puerto %1.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Unirse a una partida en red</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Partidas en la red local:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partidas en la red local</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Dirección de la partida a la que unirse</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Unirse</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Buscando partidas en la red local…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Aún no se ha encontrado ninguna partida en la red local.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>La búsqueda de partidas en la red local no está disponible en este ordenador. Puede escribir una dirección igualmente.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>El nombre o la dirección de un ordenador, seguido de dos puntos y el puerto si no es %1, o un enlace de invitación que le envió un amigo.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Crear una partida en red</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Puerto de espera:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>El otro programa (%1) ha incumplido las reglas de la partida en red. La partida ha terminado y no se registra.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Ha terminado la partida en red: usted y %1 ya no juegan.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Ha cerrado la ventana: usted y %1 ya no juegan en red.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>La sesión de escritorio ha terminado: usted y %1 ya no juegan en red.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha terminado la partida en red.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha cerrado Pairlore: la partida en red ha terminado.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>%1 ha cerrado su sesión de escritorio: la partida en red ha finalizado.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>El otro programa (%1) ha terminado la partida alegando que este programa incumplió las reglas de la partida en red. La partida ha terminado y no se registra.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 usa una versión de Pairlore cuyo juego en red es distinto del de esta: las dos no pueden jugar juntas.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 usa Pairlore %2 y este ordenador Pairlore %3: sus juegos en red no son compatibles.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 no ha aceptado su solicitud para jugar.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 ya está jugando con otra persona o respondiendo a otra solicitud. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 no respondió a tiempo: nadie aceptó la partida o no se pudo contactar con el ordenador.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>No hay ninguna partida creada en %1. Compruebe la dirección y el puerto, y que el otro jugador haya creado ya la partida.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>No se encuentra el ordenador %1. Compruebe su nombre o escriba su dirección.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1: se perdió la conexión</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Partida en red</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>Esperando a un jugador en el puerto %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>El puerto %1 ya está en uso en este ordenador, así que no se puede crear una partida en él.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Pairlore no tiene permiso para usar el puerto %1 en este ordenador, así que no se puede crear una partida en él.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>No se puede crear una partida en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Uniéndose a la partida en %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Esperando a que %1 acepte…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Esperando a que %1 acepte un nuevo reparto…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 ha rechazado un nuevo reparto.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Este reparto ha terminado. Puntos: usted %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Este reparto no ha terminado. Puntos: usted %1, %2 %3. Si acepta, las estadísticas lo cuentan como un reparto abandonado por %2.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>El ordenador en %1 no estableció la conexión cifrada que pide la invitación: puede que ahora no tenga ninguna partida creada, o que su Pairlore sea demasiado antiguo para las invitaciones. No se ha jugado nada.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>El ordenador en %1 no mostró la clave de la invitación, así que no se le ha enviado nada y no se ha jugado nada. Puede que la invitación sea antigua, o que otro ordenador responda en esa dirección.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>La invitación ya se ha usado o ha dejado de ser válida: pida una nueva a su amigo.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Una conexión desde %1 interrumpió el establecimiento de la conexión cifrada: puede que no aceptara la clave de este ordenador. No se ha jugado nada.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Una conexión desde %1 llegó con una invitación que ya se había usado o ha dejado de ser válida, y se ha rechazado.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 llega con su invitación y se une a la partida.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>No se puede crear ninguna invitación: no se pudo guardar la clave de este ordenador para las invitaciones.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>&amp;Acerca de Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Puntos del jugador 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Puntos del jugador 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Animar cartas</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>So&amp;nidos</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>&amp;Crear una partida en red...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>&amp;Unirse a una partida en red...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>&amp;Dejar la partida en red</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>&amp;Jugar solo</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Puntos del jugador 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Turnos jugados</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Récord del jugador 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>Pairlore ya está en una partida en red. Déjela primero y luego cree una partida o únase a una de nuevo.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>Pairlore espera una respuesta en un cuadro de diálogo. Ciérrelo primero y luego cree una partida o únase a una de nuevo.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jugador 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Todavía no hay partidas que mostrar: el historial empieza con la próxima partida.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Últimas partidas: %1. %2: victorias %3, derrotas %4, empates %5; mejor racha %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Repartos abandonados sin terminar: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Últimas partidas en solitario: %1. Menos turnos: %2; última partida: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Gráfico de las últimas partidas</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Cada barra es una partida, la más antigua a la izquierda: hacia arriba cuando ganó %1, hacia abajo cuando ganó %2, tan larga como la diferencia de puntos. Una marca sobre la línea es un empate; una barra solo con contorno es un reparto abandonado sin terminar, con los puntos del momento en que se abandonó.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Cada barra es una partida en solitario, la más antigua a la izquierda, tan alta como los turnos que llevó. La partida de menos turnos está resaltada.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>No hay ningún enfrentamiento elegido.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (ordenador, nivel %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Best game</source>
        <extracomment>The most points a player took in one game.</extracomment>
        <translation>Mejor partida</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Racha de victorias</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (máxima %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Enfrentamiento actual</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 en red)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Mejor turno</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Repartos abandonados</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Menos turnos</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Turnos de la última partida</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>Las victorias del jugador entre todas las partidas, en porcentaje; un empate cuenta como partida no ganada.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Puntos de todas las partidas, primero los del jugador: 2 puntos por pareja, como en la barra de estado.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Repartos que cada jugador abandonó antes del final, primero los del jugador: dejó la partida en red o interrumpió el reparto. No cuentan entre las partidas.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>% de victorias</translation>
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
        <translation>(en solitario)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Jugador actual en solitario</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Estadísticas de Pairlore</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Enfrentamientos:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Estadísticas de juego</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Solo cuentan las partidas jugadas hasta el final. Las partidas entre dos ordenadores no se registran.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>&amp;Borrar estadísticas</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>En la mesa: dos ordenadores. Sus partidas no se registran.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>En la mesa: %1 contra %2. Su enfrentamiento está resaltado.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>En la mesa: %1 contra %2. Todavía no tienen estadísticas.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>No se pudo leer el archivo de estadísticas. Se ha guardado como %1 y se han empezado estadísticas nuevas.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>Las estadísticas no se pueden guardar en este ordenador; se conservan hasta que se cierre Pairlore.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Borrar estadísticas</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>¿Borrar las estadísticas de todos los enfrentamientos? No se puede deshacer.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>No se pudieron guardar las últimas partidas. Pairlore lo intentará de nuevo después de la próxima partida.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>El archivo de estadísticas está lleno: se quitaron los %1 enfrentamientos jugados hace más tiempo.</translation>
    </message>
    <message>
        <source>Latest games</source>
        <translation>Últimas partidas</translation>
    </message>
    <message>
        <source>%1 against %2</source>
        <extracomment>The chosen pairing, over its details and chart; %1 and %2 are its two players.</extracomment>
        <translation>%1 contra %2</translation>
    </message>
    <message>
        <source>%1 alone</source>
        <extracomment>The chosen player&apos;s games alone, over their details and chart.</extracomment>
        <translation>%1 en solitario</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Todavía no hay estadísticas.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Menos turnos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Abandonado sin terminar por %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>Ganó %1</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, en red</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>En la mesa: un ordenador en solitario. Sus partidas no se registran.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>En la mesa: %1 en solitario. Su récord está resaltado.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>En la mesa: %1 en solitario, todavía sin estadísticas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>Pairlore ya se está ejecutando en el sistema;<byte value="xd"/>
no se puede ejecutar una segunda copia a la vez.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>Las flechas eligen una carta, Espacio o Intro le da la vuelta</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nuevo reparto. Juega %1</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 destapa %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Pareja de %1 retirada. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Pareja de %1 retirada. %2. %3 vuelve a jugar</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>No hay pareja. Juega %1</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Pulse [F2] si desea jugar otra partida.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>¡Enhorabuena!<byte value="xd"/>¡Gana %1!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>¡Empate!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>¡Enhorabuena! ¡Gana %1!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (usted)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Turnos: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Récord: todavía ninguno</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>¡Un récord que batir!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>¡Récord igualado!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Récord: %1 turnos</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Mesa despejada en %1 turnos</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Su récord: %1 turnos</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 ha despejado la mesa en %2 turnos, un primer récord que batir.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 ha despejado la mesa en %2 turnos, ¡un nuevo récord! El anterior era de %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 ha despejado la mesa en %2 turnos, los mismos que el récord.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 ha despejado la mesa en %2 turnos. El récord es de %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 ha despejado la mesa en %2 turnos.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Icono de Pairlore</translation>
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
        <translation>Licencia:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baraja</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Al salir</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Opciones</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Pausas en segundos</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Cuando hay pareja</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Cuando no hay pareja</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Entre las cartas del ordenador</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Entre partidas del ordenador</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Recordar las opciones al salir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 es una persona</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 es el ordenador</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nombre del %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Nivel del %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>De 0, novato, a 10, experto</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>pausa con pareja</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>pausa sin pareja</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>pausa entre las cartas del ordenador</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>pausa entre partidas del ordenador</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 en segundos</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>Aumentar la %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Reducir la %1</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Reverso elegido</translation>
    </message>
</context>
</TS>
