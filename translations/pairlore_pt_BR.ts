<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutText</name>
    <message>
        <source>%1 Version %2 (%3bit)</source>
        <extracomment>%1 is the program&apos;s title, %2 its version (&quot;2.0.5&quot;), %3 the word size (32 or 64).</extracomment>
        <translation>%1 versão %2 (%3 bits)</translation>
    </message>
    <message>
        <source>%1 - About</source>
        <translation>%1 - Sobre</translation>
    </message>
    <message>
        <source>Authors of shareware usually ask the people who keep their programs to pay them something for the work. </source>
        <translation>Os autores de shareware costumam pedir a quem fica com seus programas que pague algo pelo trabalho. </translation>
    </message>
    <message>
        <source>Pairlore asks for something else, an idea we call Careware. </source>
        <translation>O Pairlore pede outra coisa, uma ideia que chamamos de Careware. </translation>
    </message>
    <message>
        <source>If you keep &quot;Pairlore&quot; and play it, please give five dollars to a person in need: </source>
        <translation>Se você ficar com o “Pairlore” e jogar, por favor dê cinco dólares a alguém que precisa: </translation>
    </message>
    <message>
        <source>a neighbour who is having a hard time, someone sleeping rough in your town, or a charity that helps people near you. </source>
        <translation>um vizinho que esteja passando por dificuldades, alguém que dorme na rua na sua cidade ou uma instituição de caridade que ajuda pessoas perto de você. </translation>
    </message>
    <message>
        <source>No one will check, and that is the point: the payment is a kindness, and the person who receives it is the one who matters. </source>
        <translation>Ninguém vai conferir, e é justamente essa a ideia: o pagamento é um gesto de bondade, e quem importa é a pessoa que o recebe. </translation>
    </message>
    <message>
        <source>Pairlore uses the Qt toolkit, © The Qt Company Ltd and other contributors, under the GNU Lesser General Public License version 3 (LGPLv3). Where Qt is redistributed with Pairlore, it goes with its makers&apos; copyright lines and licences.</source>
        <translation>O Pairlore usa o kit de ferramentas Qt, © The Qt Company Ltd e outros colaboradores, sob a Licença Pública Geral Menor GNU versão 3 (LGPLv3). Quando o Qt é redistribuído com o Pairlore, ele acompanha os avisos de direitos autorais e as licenças de seus criadores.</translation>
    </message>
    <message>
        <source>All other trademarks and service marks are the property of their respective owners.</source>
        <translation>Todas as outras marcas comerciais e de serviço pertencem aos seus respectivos proprietários.</translation>
    </message>
    <message>
        <source>Pairlore is © 2026 The Pairlore developers.</source>
        <translation>Pairlore © 2026 os desenvolvedores do Pairlore.</translation>
    </message>
</context>
<context>
    <name>AccessibleItems</name>
    <message>
        <source>selected</source>
        <translation>selecionado</translation>
    </message>
</context>
<context>
    <name>CardBackName</name>
    <message>
        <source>Cross Hatch</source>
        <translation>Hachura cruzada</translation>
    </message>
    <message>
        <source>Weave</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Tweed</source>
        <translation>Tweed</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robô</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Vine of the Night</source>
        <translation>Trepadeira da noite</translation>
    </message>
    <message>
        <source>Vine of the Day</source>
        <translation>Trepadeira do dia</translation>
    </message>
    <message>
        <source>Four Fish</source>
        <translation>Quatro peixes</translation>
    </message>
    <message>
        <source>Three Fish</source>
        <translation>Três peixes</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Concha</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castelo</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Handfull of Cards</source>
        <translation>Punhado de cartas</translation>
    </message>
    <message>
        <source>The &apos;O&apos;</source>
        <translation>O “O”</translation>
    </message>
</context>
<context>
    <name>CardBackPicker</name>
    <message>
        <source>Card backs</source>
        <translation>Versos das cartas</translation>
    </message>
    <message>
        <source>Arrow keys move over the backs, Space or Enter chooses one</source>
        <translation>As setas percorrem os versos, Espaço ou Enter escolhe um</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>row %1, place %2</source>
        <translation>fileira %1, posição %2</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>retirada</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <translation>ás de paus</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <translation>ás de ouros</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <translation>ás de copas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <translation>ás de espadas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>dois de paus</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <translation>dois de ouros</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <translation>dois de copas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <translation>dois de espadas</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <translation>três de paus</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <translation>três de ouros</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <translation>três de copas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <translation>três de espadas</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <translation>quatro de paus</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <translation>quatro de ouros</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <translation>quatro de copas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <translation>quatro de espadas</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <translation>cinco de paus</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <translation>cinco de ouros</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <translation>cinco de copas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <translation>cinco de espadas</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <translation>seis de paus</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <translation>seis de ouros</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <translation>seis de copas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <translation>seis de espadas</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <translation>sete de paus</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <translation>sete de ouros</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <translation>sete de copas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <translation>sete de espadas</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <translation>oito de paus</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <translation>oito de ouros</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <translation>oito de copas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <translation>oito de espadas</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <translation>nove de paus</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <translation>nove de ouros</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <translation>nove de copas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <translation>nove de espadas</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <translation>dez de paus</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <translation>dez de ouros</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <translation>dez de copas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <translation>dez de espadas</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <translation>valete de paus</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <translation>valete de ouros</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <translation>valete de copas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <translation>valete de espadas</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <translation>dama de paus</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <translation>dama de ouros</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <translation>dama de copas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <translation>dama de espadas</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <translation>rei de paus</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <translation>rei de ouros</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <translation>rei de copas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <translation>rei de espadas</translation>
    </message>
    <message>
        <source>Ace of Clubs</source>
        <comment>turned</comment>
        <translation>o ás de paus</translation>
    </message>
    <message>
        <source>Ace of Diamonds</source>
        <comment>turned</comment>
        <translation>o ás de ouros</translation>
    </message>
    <message>
        <source>Ace of Hearts</source>
        <comment>turned</comment>
        <translation>o ás de copas</translation>
    </message>
    <message>
        <source>Ace of Spades</source>
        <comment>turned</comment>
        <translation>o ás de espadas</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <comment>turned</comment>
        <translation>o dois de paus</translation>
    </message>
    <message>
        <source>Two of Diamonds</source>
        <comment>turned</comment>
        <translation>o dois de ouros</translation>
    </message>
    <message>
        <source>Two of Hearts</source>
        <comment>turned</comment>
        <translation>o dois de copas</translation>
    </message>
    <message>
        <source>Two of Spades</source>
        <comment>turned</comment>
        <translation>o dois de espadas</translation>
    </message>
    <message>
        <source>Three of Clubs</source>
        <comment>turned</comment>
        <translation>o três de paus</translation>
    </message>
    <message>
        <source>Three of Diamonds</source>
        <comment>turned</comment>
        <translation>o três de ouros</translation>
    </message>
    <message>
        <source>Three of Hearts</source>
        <comment>turned</comment>
        <translation>o três de copas</translation>
    </message>
    <message>
        <source>Three of Spades</source>
        <comment>turned</comment>
        <translation>o três de espadas</translation>
    </message>
    <message>
        <source>Four of Clubs</source>
        <comment>turned</comment>
        <translation>o quatro de paus</translation>
    </message>
    <message>
        <source>Four of Diamonds</source>
        <comment>turned</comment>
        <translation>o quatro de ouros</translation>
    </message>
    <message>
        <source>Four of Hearts</source>
        <comment>turned</comment>
        <translation>o quatro de copas</translation>
    </message>
    <message>
        <source>Four of Spades</source>
        <comment>turned</comment>
        <translation>o quatro de espadas</translation>
    </message>
    <message>
        <source>Five of Clubs</source>
        <comment>turned</comment>
        <translation>o cinco de paus</translation>
    </message>
    <message>
        <source>Five of Diamonds</source>
        <comment>turned</comment>
        <translation>o cinco de ouros</translation>
    </message>
    <message>
        <source>Five of Hearts</source>
        <comment>turned</comment>
        <translation>o cinco de copas</translation>
    </message>
    <message>
        <source>Five of Spades</source>
        <comment>turned</comment>
        <translation>o cinco de espadas</translation>
    </message>
    <message>
        <source>Six of Clubs</source>
        <comment>turned</comment>
        <translation>o seis de paus</translation>
    </message>
    <message>
        <source>Six of Diamonds</source>
        <comment>turned</comment>
        <translation>o seis de ouros</translation>
    </message>
    <message>
        <source>Six of Hearts</source>
        <comment>turned</comment>
        <translation>o seis de copas</translation>
    </message>
    <message>
        <source>Six of Spades</source>
        <comment>turned</comment>
        <translation>o seis de espadas</translation>
    </message>
    <message>
        <source>Seven of Clubs</source>
        <comment>turned</comment>
        <translation>o sete de paus</translation>
    </message>
    <message>
        <source>Seven of Diamonds</source>
        <comment>turned</comment>
        <translation>o sete de ouros</translation>
    </message>
    <message>
        <source>Seven of Hearts</source>
        <comment>turned</comment>
        <translation>o sete de copas</translation>
    </message>
    <message>
        <source>Seven of Spades</source>
        <comment>turned</comment>
        <translation>o sete de espadas</translation>
    </message>
    <message>
        <source>Eight of Clubs</source>
        <comment>turned</comment>
        <translation>o oito de paus</translation>
    </message>
    <message>
        <source>Eight of Diamonds</source>
        <comment>turned</comment>
        <translation>o oito de ouros</translation>
    </message>
    <message>
        <source>Eight of Hearts</source>
        <comment>turned</comment>
        <translation>o oito de copas</translation>
    </message>
    <message>
        <source>Eight of Spades</source>
        <comment>turned</comment>
        <translation>o oito de espadas</translation>
    </message>
    <message>
        <source>Nine of Clubs</source>
        <comment>turned</comment>
        <translation>o nove de paus</translation>
    </message>
    <message>
        <source>Nine of Diamonds</source>
        <comment>turned</comment>
        <translation>o nove de ouros</translation>
    </message>
    <message>
        <source>Nine of Hearts</source>
        <comment>turned</comment>
        <translation>o nove de copas</translation>
    </message>
    <message>
        <source>Nine of Spades</source>
        <comment>turned</comment>
        <translation>o nove de espadas</translation>
    </message>
    <message>
        <source>Ten of Clubs</source>
        <comment>turned</comment>
        <translation>o dez de paus</translation>
    </message>
    <message>
        <source>Ten of Diamonds</source>
        <comment>turned</comment>
        <translation>o dez de ouros</translation>
    </message>
    <message>
        <source>Ten of Hearts</source>
        <comment>turned</comment>
        <translation>o dez de copas</translation>
    </message>
    <message>
        <source>Ten of Spades</source>
        <comment>turned</comment>
        <translation>o dez de espadas</translation>
    </message>
    <message>
        <source>Jack of Clubs</source>
        <comment>turned</comment>
        <translation>o valete de paus</translation>
    </message>
    <message>
        <source>Jack of Diamonds</source>
        <comment>turned</comment>
        <translation>o valete de ouros</translation>
    </message>
    <message>
        <source>Jack of Hearts</source>
        <comment>turned</comment>
        <translation>o valete de copas</translation>
    </message>
    <message>
        <source>Jack of Spades</source>
        <comment>turned</comment>
        <translation>o valete de espadas</translation>
    </message>
    <message>
        <source>Queen of Clubs</source>
        <comment>turned</comment>
        <translation>a dama de paus</translation>
    </message>
    <message>
        <source>Queen of Diamonds</source>
        <comment>turned</comment>
        <translation>a dama de ouros</translation>
    </message>
    <message>
        <source>Queen of Hearts</source>
        <comment>turned</comment>
        <translation>a dama de copas</translation>
    </message>
    <message>
        <source>Queen of Spades</source>
        <comment>turned</comment>
        <translation>a dama de espadas</translation>
    </message>
    <message>
        <source>King of Clubs</source>
        <comment>turned</comment>
        <translation>o rei de paus</translation>
    </message>
    <message>
        <source>King of Diamonds</source>
        <comment>turned</comment>
        <translation>o rei de ouros</translation>
    </message>
    <message>
        <source>King of Hearts</source>
        <comment>turned</comment>
        <translation>o rei de copas</translation>
    </message>
    <message>
        <source>King of Spades</source>
        <comment>turned</comment>
        <translation>o rei de espadas</translation>
    </message>
    <message>
        <source>Aces</source>
        <comment>pair taken</comment>
        <translation>ases</translation>
    </message>
    <message>
        <source>Twos</source>
        <comment>pair taken</comment>
        <translation>dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <comment>pair taken</comment>
        <translation>três</translation>
    </message>
    <message>
        <source>Fours</source>
        <comment>pair taken</comment>
        <translation>quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <comment>pair taken</comment>
        <translation>cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <comment>pair taken</comment>
        <translation>seis</translation>
    </message>
    <message>
        <source>Sevens</source>
        <comment>pair taken</comment>
        <translation>setes</translation>
    </message>
    <message>
        <source>Eights</source>
        <comment>pair taken</comment>
        <translation>oitos</translation>
    </message>
    <message>
        <source>Nines</source>
        <comment>pair taken</comment>
        <translation>noves</translation>
    </message>
    <message>
        <source>Tens</source>
        <comment>pair taken</comment>
        <translation>dez</translation>
    </message>
    <message>
        <source>Jacks</source>
        <comment>pair taken</comment>
        <translation>valetes</translation>
    </message>
    <message>
        <source>Queens</source>
        <comment>pair taken</comment>
        <translation>damas</translation>
    </message>
    <message>
        <source>Kings</source>
        <comment>pair taken</comment>
        <translation>reis</translation>
    </message>
</context>
<context>
    <name>DealOfferDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceitar</translation>
    </message>
    <message>
        <source>&amp;Decline</source>
        <translation>&amp;Recusar</translation>
    </message>
    <message>
        <source>%1 offers a new deal</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 propõe uma nova distribuição</translation>
    </message>
</context>
<context>
    <name>GuestRequestDialog</name>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceitar</translation>
    </message>
    <message>
        <source>&amp;Refuse</source>
        <translation>&amp;Recusar</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer.</extracomment>
        <translation>%1 (%2) quer jogar com você</translation>
    </message>
    <message>
        <source>%1 at %2 wants to play, with your invitation</source>
        <extracomment>%1 is the guest&apos;s player name, %2 the address of their computer. They came with a link this host made.</extracomment>
        <translation>%1 (%2) quer jogar com você, com o seu convite</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fechar a ajuda</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo de ajuda %1.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
<context>
    <name>HostingBox</name>
    <message>
        <source>Another computer can &amp;join at:</source>
        <translation>Outro computador pode &amp;entrar em:</translation>
    </message>
    <message>
        <source>Address to join this game at</source>
        <translation>Endereço para entrar nesta partida</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Or at:</source>
        <extracomment>Before the other addresses of this computer, one a line.</extracomment>
        <translation>Ou em:</translation>
    </message>
    <message>
        <source>No other computer can reach this one now: it has no usable network address.</source>
        <translation>Nenhum outro computador pode alcançar este agora: ele não tem nenhum endereço de rede utilizável.</translation>
    </message>
    <message>
        <source>&amp;Stop Hosting</source>
        <translation>&amp;Parar de hospedar</translation>
    </message>
    <message>
        <source>&amp;Invite over the Internet...</source>
        <translation>Con&amp;vidar pela Internet...</translation>
    </message>
</context>
<context>
    <name>InviteDialog</name>
    <message>
        <source>Invite over the Internet</source>
        <translation>Convidar pela Internet</translation>
    </message>
    <message>
        <source>Send your friend this &amp;link:</source>
        <translation>Envie este &amp;link para o seu amigo:</translation>
    </message>
    <message>
        <source>Invitation link</source>
        <translation>Link de convite</translation>
    </message>
    <message>
        <source>&amp;Copy Link</source>
        <translation>&amp;Copiar link</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>The link lets one friend in, once. It stops working when you stop hosting; make a new link for another friend.</source>
        <translation>O link deixa um amigo entrar, uma única vez. Ele deixa de funcionar quando você para de hospedar; crie um novo link para outro amigo.</translation>
    </message>
    <message>
        <source>Let my invited friend in &amp;without asking</source>
        <translation>Deixar meu amigo convidado entrar &amp;sem perguntar</translation>
    </message>
    <message>
        <source>&amp;New Link</source>
        <translation>&amp;Novo link</translation>
    </message>
    <message>
        <source>This computer&apos;s key begins %1. Your friend sees the same in the join dialog: compare them if you can.</source>
        <extracomment>%1 is the first digits of this computer&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>A chave deste computador começa com %1. Seu amigo vê o mesmo na janela para entrar: comparem, se puderem.</translation>
    </message>
</context>
<context>
    <name>InviteSentences</name>
    <message>
        <source>The link still works for a friend on the same network or on a VPN with you, and for anyone if you forward port %1 to this computer on your router by hand.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>O link ainda funciona para um amigo na mesma rede ou numa VPN com você, e para qualquer pessoa se você redirecionar à mão a porta %1 para este computador no seu roteador.</translation>
    </message>
    <message>
        <source>Asking your router to let your friend in…</source>
        <translation>Pedindo ao seu roteador que deixe seu amigo entrar…</translation>
    </message>
    <message>
        <source>Your router forwards port %1 to this computer: a friend anywhere on the Internet can join with this link.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>Seu roteador redireciona a porta %1 para este computador: um amigo em qualquer lugar da Internet pode entrar com este link.</translation>
    </message>
    <message>
        <source>No router answered the request to open port %1: it may not speak UPnP or NAT-PMP, or they may be switched off.</source>
        <translation>Nenhum roteador respondeu ao pedido para abrir a porta %1: talvez ele não fale UPnP nem NAT-PMP, ou eles estejam desligados.</translation>
    </message>
    <message>
        <source>Your router would not open port %1.</source>
        <translation>Seu roteador não quis abrir a porta %1.</translation>
    </message>
    <message>
        <source>This is not an invitation link: an invitation begins with “pairlore://”.</source>
        <translation>Isto não é um link de convite: um convite começa com “pairlore://”.</translation>
    </message>
    <message>
        <source>This invitation was made by another version of Pairlore, which this one cannot read. Update Pairlore, or ask your friend for an address to join.</source>
        <translation>Este convite foi feito por outra versão do Pairlore, que esta não sabe ler. Atualize o Pairlore ou peça ao seu amigo um endereço para entrar.</translation>
    </message>
    <message>
        <source>This invitation link is not whole or was changed on its way. Ask your friend to copy it again.</source>
        <translation>Este link de convite está incompleto ou foi alterado no caminho. Peça ao seu amigo que o copie de novo.</translation>
    </message>
    <message>
        <source>An invitation to the game at %1. The host&apos;s key begins %2.</source>
        <extracomment>%1 is one address with its port, or several separated by commas; %2 is the first digits of the host&apos;s key, as &quot;1A2B 3C4D 5E6F 7081&quot;.</extracomment>
        <translation>Um convite para a partida em %1. A chave do anfitrião começa com %2.</translation>
    </message>
    <message>
        <source>Your router opened port %1, but it is itself behind another router or your provider&apos;s shared address, so friends elsewhere cannot reach it that way.</source>
        <translation>Seu roteador abriu a porta %1, mas ele mesmo está atrás de outro roteador ou do endereço compartilhado do seu provedor, então amigos em outros lugares não o alcançam por esse caminho.</translation>
    </message>
    <message>
        <source>Your router answered, but not in a way that opened port %1.</source>
        <translation>Seu roteador respondeu, mas sem abrir a porta %1.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Entrar em uma partida em rede</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Partidas na rede local:</translation>
    </message>
    <message>
        <source>Games on the local network</source>
        <translation>Partidas na rede local</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>En&amp;dereço:</translation>
    </message>
    <message>
        <source>Address of the game to join</source>
        <translation>Endereço da partida</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Entrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A game found on the local network: %1 is the host&apos;s player name, %2 their computer.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Looking for games on the local network…</source>
        <translation>Procurando partidas na rede local…</translation>
    </message>
    <message>
        <source>No games found on the local network yet.</source>
        <translation>Nenhuma partida encontrada na rede local até agora.</translation>
    </message>
    <message>
        <source>Finding games on the local network is not available on this computer. Typing an address still works.</source>
        <translation>A busca de partidas na rede local não está disponível neste computador. Você ainda pode digitar um endereço.</translation>
    </message>
    <message>
        <source>A computer&apos;s name or address, followed by a colon and the port when it is not %1, or an invitation link a friend sent you.</source>
        <extracomment>%1 is the port number used when none is typed.</extracomment>
        <translation>O nome ou o endereço de um computador, seguido de dois-pontos e da porta quando não for %1, ou um link de convite que um amigo enviou a você.</translation>
    </message>
</context>
<context>
    <name>LobbyDialogs</name>
    <message>
        <source>Host a Network Game</source>
        <translation>Hospedar uma partida em rede</translation>
    </message>
    <message>
        <source>&amp;Port to wait on:</source>
        <translation>&amp;Porta de espera:</translation>
    </message>
</context>
<context>
    <name>NetSentences</name>
    <message>
        <source>The other program (%1) broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>O outro programa (%1) violou as regras da partida em rede. A partida terminou e não será registrada.</translation>
    </message>
    <message>
        <source>You ended the network game with %1.</source>
        <extracomment>This player ended the game; %1 is the other player&apos;s name.</extracomment>
        <translation>Você encerrou a partida em rede com %1.</translation>
    </message>
    <message>
        <source>You closed the window: the network game with %1 is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Você fechou a janela: a partida em rede com %1 terminou.</translation>
    </message>
    <message>
        <source>The desktop session ended: the network game with %1 is over.</source>
        <extracomment>This computer&apos;s desktop session ended; %1 is the other player&apos;s name.</extracomment>
        <translation>A sessão da área de trabalho foi encerrada: a partida em rede com %1 terminou.</translation>
    </message>
    <message>
        <source>%1 ended the network game.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 encerrou a partida em rede.</translation>
    </message>
    <message>
        <source>%1 closed Pairlore: the network game is over.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 fechou o Pairlore: a partida em rede terminou.</translation>
    </message>
    <message>
        <source>%1 left: their desktop session ended. The network game is over.</source>
        <extracomment>The other player logged out or shut down; %1 is their name.</extracomment>
        <translation>A sessão da área de trabalho de %1 foi encerrada. A partida em rede terminou.</translation>
    </message>
    <message>
        <source>The other program (%1) ended the game, saying this program broke the rules of the network game. The game is over and is not recorded.</source>
        <extracomment>The other program says this one broke the rules; %1 is the other player&apos;s name.</extracomment>
        <translation>O outro programa (%1) encerrou a partida alegando que este programa violou as regras da partida em rede. A partida terminou e não será registrada.</translation>
    </message>
    <message>
        <source>%1 has a version of Pairlore whose network game differs from this one&apos;s: the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 tem uma versão do Pairlore cujo jogo em rede é diferente deste: as duas não podem jogar juntas.</translation>
    </message>
    <message>
        <source>%1 has Pairlore %2, whose network game differs from this Pairlore&apos;s (%3): the two cannot play together.</source>
        <extracomment>%1 is the other player&apos;s name or address; %2 their version of Pairlore, %3 ours.</extracomment>
        <translation>%1 tem o Pairlore %2, e este computador o Pairlore %3: os jogos em rede deles não são compatíveis.</translation>
    </message>
    <message>
        <source>%1 did not accept your request to play.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 não aceitou seu pedido para jogar.</translation>
    </message>
    <message>
        <source>%1 is already playing with someone else, or answering another request. Try again later.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 já está jogando com outra pessoa ou respondendo a outro pedido. Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>No answer from %1 in time: nobody accepted the game, or the computer could not be reached.</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>%1 não respondeu a tempo: ninguém aceitou a partida, ou não foi possível alcançar o computador.</translation>
    </message>
    <message>
        <source>No game is hosted at %1. Check the address and the port, and that the other player has started hosting.</source>
        <extracomment>%1 is the address (and port) the player tried to join.</extracomment>
        <translation>Nenhuma partida está sendo hospedada em %1. Verifique o endereço e a porta, e se o outro jogador já começou a hospedar.</translation>
    </message>
    <message>
        <source>The computer %1 could not be found. Check its name, or type its address.</source>
        <extracomment>%1 is the name of the computer the player tried to join.</extracomment>
        <translation>O computador %1 não foi encontrado. Verifique o nome ou digite o endereço.</translation>
    </message>
    <message>
        <source>Connection to %1 lost</source>
        <extracomment>%1 is the other player&apos;s name, or the address of their computer.</extracomment>
        <translation>Conexão com %1 perdida</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Partida em rede</translation>
    </message>
    <message>
        <source>Waiting for a player on port %1…</source>
        <extracomment>%1 is the port number the game listens on.</extracomment>
        <translation>Aguardando um jogador na porta %1…</translation>
    </message>
    <message>
        <source>Port %1 is already in use on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>A porta %1 já está em uso neste computador, então nenhuma partida pode ser hospedada nela.</translation>
    </message>
    <message>
        <source>Pairlore may not use port %1 on this computer, so no game can be hosted on it.</source>
        <extracomment>%1 is a port number.</extracomment>
        <translation>O Pairlore não tem permissão para usar a porta %1 neste computador, então nenhuma partida pode ser hospedada nela.</translation>
    </message>
    <message>
        <source>No game can be hosted on port %1: %2</source>
        <extracomment>%1 is a port number; %2 the system&apos;s reason, which may be in English.</extracomment>
        <translation>Não é possível hospedar uma partida na porta %1: %2</translation>
    </message>
    <message>
        <source>Joining the game at %1…</source>
        <extracomment>%1 is the name or address of the computer being joined.</extracomment>
        <translation>Entrando na partida em %1…</translation>
    </message>
    <message>
        <source>Waiting for %1 to accept…</source>
        <extracomment>%1 is the host&apos;s name, or the address of their computer.</extracomment>
        <translation>Aguardando que %1 aceite…</translation>
    </message>
    <message>
        <source>Waiting for %1 to agree to a new deal…</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>Aguardando que %1 aceite uma nova distribuição…</translation>
    </message>
    <message>
        <source>%1 declined a new deal.</source>
        <extracomment>%1 is the other player&apos;s name.</extracomment>
        <translation>%1 recusou uma nova distribuição.</translation>
    </message>
    <message>
        <source>This deal is over. Points: you %1, %2 %3.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Esta distribuição terminou. Pontos: você %1, %2 %3.</translation>
    </message>
    <message>
        <source>This deal is not over. Points: you %1, %2 %3. If you accept, the records count it as a deal %2 left unfinished.</source>
        <extracomment>Beside the other player&apos;s offer of a new deal; %2 is the other player&apos;s name, %1 and %3 the points.</extracomment>
        <translation>Esta distribuição ainda não terminou. Pontos: você %1, %2 %3. Se você aceitar, as estatísticas a contam como uma distribuição abandonada por %2.</translation>
    </message>
    <message>
        <source>The computer at %1 did not set up the encrypted connection the invitation asks for: it may not be hosting a game now, or its Pairlore may be too old for invitations. Nothing was played.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>O computador em %1 não estabeleceu a conexão criptografada que o convite pede: talvez ele não esteja hospedando uma partida agora, ou o Pairlore dele seja antigo demais para convites. Nada foi jogado.</translation>
    </message>
    <message>
        <source>The computer at %1 did not show the key in the invitation, so nothing was sent to it and nothing was played. The invitation may be old, or another computer answers at that address.</source>
        <extracomment>Joining by an invitation; %1 is the address (and port) from the invitation.</extracomment>
        <translation>O computador em %1 não mostrou a chave do convite, então nada foi enviado a ele e nada foi jogado. O convite pode ser antigo, ou outro computador responde nesse endereço.</translation>
    </message>
    <message>
        <source>The invitation was used already or is no longer valid: ask your friend for a new one.</source>
        <translation>O convite já foi usado ou não é mais válido: peça um novo ao seu amigo.</translation>
    </message>
    <message>
        <source>A connection from %1 broke off the encrypted handshake: it may not have accepted this computer&apos;s key. Nothing was played.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Uma conexão de %1 interrompeu o estabelecimento da conexão criptografada: talvez ela não tenha aceitado a chave deste computador. Nada foi jogado.</translation>
    </message>
    <message>
        <source>A connection from %1 came with an invitation that was used already or is no longer valid, and was turned away.</source>
        <extracomment>Hosting; %1 is the address of the computer that connected.</extracomment>
        <translation>Uma conexão de %1 chegou com um convite que já foi usado ou não é mais válido, e foi recusada.</translation>
    </message>
    <message>
        <source>%1 came with your invitation and joins the game.</source>
        <extracomment>Hosting; %1 is the name of the friend who came with an invitation.</extracomment>
        <translation>%1 chegou com o seu convite e entrou na partida.</translation>
    </message>
    <message>
        <source>No invitation can be made: this computer&apos;s key for invitations could not be stored.</source>
        <translation>Não é possível criar um convite: não foi possível guardar a chave deste computador para convites.</translation>
    </message>
</context>
<context>
    <name>PlayTable</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>&amp;About Pairlore</source>
        <translation>&amp;Sobre o Pairlore</translation>
    </message>
    <message>
        <source>Player one score</source>
        <translation>Pontos do jogador 1</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vez</translation>
    </message>
    <message>
        <source>Player two score</source>
        <translation>Pontos do jogador 2</translation>
    </message>
    <message>
        <source>&amp;Records...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>&amp;Animate Cards</source>
        <translation>&amp;Animar cartas</translation>
    </message>
    <message>
        <source>&amp;Sounds</source>
        <translation>So&amp;ns</translation>
    </message>
    <message>
        <source>&amp;Host a Network Game...</source>
        <translation>&amp;Hospedar uma partida em rede...</translation>
    </message>
    <message>
        <source>&amp;Join a Network Game...</source>
        <translation>En&amp;trar em uma partida em rede...</translation>
    </message>
    <message>
        <source>&amp;Leave the Network Game</source>
        <translation>Sai&amp;r da partida em rede</translation>
    </message>
    <message>
        <source>&amp;Play Alone</source>
        <translation>&amp;Jogar sozinho</translation>
    </message>
    <message>
        <source>Player one points</source>
        <translation>Pontos do jogador 1</translation>
    </message>
    <message>
        <source>Turns taken</source>
        <translation>Jogadas feitas</translation>
    </message>
    <message>
        <source>Player one best</source>
        <extracomment>A status panel&apos;s description in a game alone: the fewest turns so far.</extracomment>
        <translation>Recorde do jogador 1</translation>
    </message>
    <message>
        <source>Pairlore is in a network game already. Leave it first, then host or join again.</source>
        <translation>O Pairlore já está em uma partida em rede. Saia dela primeiro e depois hospede ou entre em uma partida novamente.</translation>
    </message>
    <message>
        <source>Pairlore is waiting for an answer in a dialog. Close it first, then host or join again.</source>
        <translation>O Pairlore está esperando uma resposta em uma caixa de diálogo. Feche-a primeiro e depois hospede ou entre em uma partida novamente.</translation>
    </message>
</context>
<context>
    <name>PlayerName</name>
    <message>
        <source>Player One</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jogador 2</translation>
    </message>
</context>
<context>
    <name>RecordSummary</name>
    <message>
        <source>No games to show yet: the history begins with the next game.</source>
        <translation>Ainda não há partidas para mostrar: o histórico começa na próxima partida.</translation>
    </message>
    <message>
        <source>Latest games: %1. %2 won %3, lost %4, tied %5; best streak %6.</source>
        <translation>Últimas partidas: %1. %2: vitórias %3, derrotas %4, empates %5; melhor sequência %6.</translation>
    </message>
    <message>
        <source>Deals left unfinished: %1 %2, %3 %4.</source>
        <extracomment>Follows the sentence above: how many deals each player left unfinished among the latest (&quot;Ann 0, Bob 2&quot;).</extracomment>
        <translation>Distribuições abandonadas antes do fim: %1 %2, %3 %4.</translation>
    </message>
    <message>
        <source>Latest games alone: %1. Fewest turns: %2; latest game: %3.</source>
        <extracomment>The chart of a player&apos;s latest games alone, in words: how many it shows, the fewest turns one of them took, and the turns of the latest.</extracomment>
        <translation>Últimas partidas no modo solo: %1. Menos turnos: %2; última partida: %3.</translation>
    </message>
</context>
<context>
    <name>RecordsChart</name>
    <message>
        <source>Chart of the latest games</source>
        <translation>Gráfico das últimas partidas</translation>
    </message>
    <message>
        <source>Each bar is a game, oldest on the left: up when %1 won, down when %2 won, as long as the difference in points. A mark on the line is a tie; an outlined bar is a deal left unfinished, with the points when it was left.</source>
        <extracomment>How to read the chart of a pairing&apos;s games; %1 and %2 are the two players.</extracomment>
        <translation>Cada barra é uma partida, a mais antiga à esquerda: para cima quando %1 venceu, para baixo quando %2 venceu, do tamanho da diferença de pontos. Uma marca na linha é um empate; uma barra só com contorno é uma distribuição abandonada antes do fim, com os pontos do momento do abandono.</translation>
    </message>
    <message>
        <source>Each bar is a game alone, oldest on the left, as tall as the turns it took. The game of the fewest turns is marked.</source>
        <translation>Cada barra é uma partida no modo solo, a mais antiga à esquerda, da altura dos turnos que levou. A partida com menos turnos está destacada.</translation>
    </message>
    <message>
        <source>No pairing is chosen.</source>
        <translation>Nenhum confronto escolhido.</translation>
    </message>
</context>
<context>
    <name>RecordsModel</name>
    <message>
        <source>%1 (computer, skill %2)</source>
        <extracomment>%1 is the computer&apos;s name (&quot;Chip&quot;), %2 its skill from 0 to 10.</extracomment>
        <translation>%1 (computador, nível %2)</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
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
        <translation>Melhor partida</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Sequência de vitórias</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>%1 (longest %2)</source>
        <extracomment>Games won in a row up to now, and the most ever won in a row (&quot;2 (longest 4)&quot;).</extracomment>
        <translation>%1 (recorde %2)</translation>
    </message>
    <message>
        <source>Current pairing</source>
        <translation>Confronto atual</translation>
    </message>
    <message>
        <source>%1 (%2 over the network)</source>
        <extracomment>Games of a pairing, and how many of them were played over the network, each player at a computer of their own (&quot;5 (2 over the network)&quot;).</extracomment>
        <translation>%1 (%2 pela rede)</translation>
    </message>
    <message>
        <source>Points</source>
        <extracomment>Points over all games: 2 a pair, as the status bar counts them.</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Best turn</source>
        <extracomment>The most points a player took in one turn (pairs in a row, 2 points each).</extracomment>
        <translation>Melhor turno</translation>
    </message>
    <message>
        <source>Left unfinished</source>
        <extracomment>Deals a player left before their end (left the network game, or broke it off).</extracomment>
        <translation>Distribuições abandonadas</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <extracomment>The fewest turns a game alone took (a turn is two cards).</extracomment>
        <translation>Menos turnos</translation>
    </message>
    <message>
        <source>Turns of the latest game</source>
        <translation>Turnos da última partida</translation>
    </message>
    <message>
        <source>The player&apos;s wins among all games, in percent; a tie is a game not won.</source>
        <translation>As vitórias do jogador entre todas as partidas, em porcentagem; um empate conta como partida não vencida.</translation>
    </message>
    <message>
        <source>Points over all games, the player&apos;s first: 2 points a pair, as the status bar counts them.</source>
        <translation>Pontos de todas as partidas, primeiro os do jogador: 2 pontos por par, como na barra de status.</translation>
    </message>
    <message>
        <source>Deals each player left before their end, the player&apos;s first: they left the network game, or broke the deal off. They are not among the games.</source>
        <translation>Distribuições que cada jogador abandonou antes do fim, primeiro as do jogador: saiu da partida em rede ou interrompeu a distribuição. Não contam entre as partidas.</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>The column of each pairing&apos;s win percentage.</extracomment>
        <translation>% de vitórias</translation>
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
        <translation>(modo solo)</translation>
    </message>
    <message>
        <source>Current player alone</source>
        <translation>Jogador atual no modo solo</translation>
    </message>
</context>
<context>
    <name>RecordsWindow</name>
    <message>
        <source>Pairlore Records</source>
        <translation>Estatísticas do Pairlore</translation>
    </message>
    <message>
        <source>&amp;Pairings:</source>
        <translation>&amp;Confrontos:</translation>
    </message>
    <message>
        <source>Records of play</source>
        <translation>Estatísticas de jogo</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Only games played to the end count. Games between two computers are not recorded.</source>
        <translation>Só contam as partidas jogadas até o fim. Partidas entre dois computadores não são registradas.</translation>
    </message>
    <message>
        <source>&amp;Clear records</source>
        <translation>&amp;Limpar estatísticas</translation>
    </message>
    <message>
        <source>At the table: two computers. Their games are not recorded.</source>
        <translation>Na mesa: dois computadores. As partidas deles não são registradas.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. Their record is marked.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Na mesa: %1 contra %2. O confronto deles está destacado.</translation>
    </message>
    <message>
        <source>At the table: %1 against %2. They have no record yet.</source>
        <extracomment>%1 and %2 are the two players at the table (a computer with its skill).</extracomment>
        <translation>Na mesa: %1 contra %2. Eles ainda não têm estatísticas.</translation>
    </message>
    <message>
        <source>The records file could not be read. It was kept as %1, and new records have begun.</source>
        <extracomment>%1 is the full path of the file kept aside.</extracomment>
        <translation>Não foi possível ler o arquivo de estatísticas. Ele foi guardado como %1, e novas estatísticas foram iniciadas.</translation>
    </message>
    <message>
        <source>The records cannot be saved on this computer; they are kept until Pairlore ends.</source>
        <translation>As estatísticas não podem ser salvas neste computador; elas ficam guardadas até o Pairlore ser fechado.</translation>
    </message>
    <message>
        <source>Clear records</source>
        <translation>Limpar estatísticas</translation>
    </message>
    <message>
        <source>Clear the records of every pairing? This cannot be undone.</source>
        <translation>Limpar as estatísticas de todos os confrontos? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The latest games could not be saved. Pairlore tries again after the next game.</source>
        <translation>Não foi possível salvar as últimas partidas. O Pairlore tentará de novo após a próxima partida.</translation>
    </message>
    <message>
        <source>The records file is full: the %1 pairings played longest ago were dropped.</source>
        <extracomment>%1 is a number of pairings.</extracomment>
        <translation>O arquivo de estatísticas está cheio: os %1 confrontos jogados há mais tempo foram removidos.</translation>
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
        <translation>%1 no modo solo</translation>
    </message>
    <message>
        <source>No records yet.</source>
        <translation>Ainda não há estatísticas.</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A line of a record&apos;s details read out: what it counts, whose, and the value (&quot;Best game, Ann: 40&quot;).</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Término</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Fewest turns</source>
        <translation>Menos turnos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Left unfinished by %1</source>
        <extracomment>A deal in the list of latest games that one player left before its end.</extracomment>
        <translation>Abandonada antes do fim por %1</translation>
    </message>
    <message>
        <source>A tie</source>
        <translation>Empate</translation>
    </message>
    <message>
        <source>%1 won</source>
        <extracomment>A game in the list of latest games, and who won it.</extracomment>
        <translation>%1 venceu</translation>
    </message>
    <message>
        <source>%1, over the network</source>
        <extracomment>A result in the list of latest games, of a game over the network.</extracomment>
        <translation>%1, pela rede</translation>
    </message>
    <message>
        <source>At the table: a computer alone. Its games are not recorded.</source>
        <translation>Na mesa: um computador no modo solo. As partidas dele não são registradas.</translation>
    </message>
    <message>
        <source>At the table: %1 alone. The record is marked.</source>
        <extracomment>%1 is the person playing alone at the table.</extracomment>
        <translation>Na mesa: %1 no modo solo. O registro está destacado.</translation>
    </message>
    <message>
        <source>At the table: %1 alone, with no record yet.</source>
        <translation>Na mesa: %1 no modo solo, ainda sem estatísticas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Pairlore is already running in the system;<byte value="xd"/>
a second copy can not be run simultaneously.</source>
        <translation>O Pairlore já está em execução no sistema;<byte value="xd"/>
não é possível executar uma segunda cópia ao mesmo tempo.</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Card table</source>
        <translation>Mesa de jogo</translation>
    </message>
    <message>
        <source>Arrow keys choose a card, Space or Enter turns it over</source>
        <translation>As setas escolhem uma carta, Espaço ou Enter a vira</translation>
    </message>
</context>
<context>
    <name>TurnEngine</name>
    <message>
        <source>New deal. %1&apos;s Turn</source>
        <translation>Nova distribuição. %1 joga agora</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <extracomment>%1 is a name, %2 the card turned over (&quot;Queen of Hearts&quot;), already in the form this sentence needs (the &quot;turned&quot; translations of the card names).</extracomment>
        <translation>%1 vira %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Par de %1 retirado. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is the rank&apos;s &quot;pair taken&quot; name (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Par de %1 retirado. %2. %3 joga de novo</translation>
    </message>
    <message>
        <source>No match. %1&apos;s Turn</source>
        <translation>Não formou par. %1 joga agora</translation>
    </message>
    <message>
        <source>%1&apos;s Turn</source>
        <translation>%1 joga agora</translation>
    </message>
    <message>
        <source>Please press [F2] if you would like to play another game.</source>
        <translation>Pressione [F2] se quiser jogar outra partida.</translation>
    </message>
    <message>
        <source>Congratulations<byte value="xd"/>%1 Wins!</source>
        <extracomment>The winner&apos;s message on the table, on two lines: %1 is the winner&apos;s name.</extracomment>
        <translation>Parabéns<byte value="xd"/>%1 venceu!</translation>
    </message>
    <message>
        <source>A Tie!</source>
        <translation>Empate!</translation>
    </message>
    <message>
        <source>Congratulations, %1 Wins!</source>
        <extracomment>The result said aloud, one sentence: %1 is the winner&apos;s name. The table shows the same on two lines (&quot;Congratulations&quot;, then &quot;%1 Wins!&quot;).</extracomment>
        <translation>Parabéns, %1 venceu!</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <extracomment>This computer&apos;s own player in a network game, beside the other machine&apos;s player; %1 is the player&apos;s name.</extracomment>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>Turns: %1</source>
        <extracomment>The status bar in a game alone: the turns taken so far (a turn is two cards).</extracomment>
        <translation>Jogadas: %1</translation>
    </message>
    <message>
        <source>Best: none yet</source>
        <extracomment>The status bar in a game alone, before the player has cleared the table alone.</extracomment>
        <translation>Recorde: nenhum ainda</translation>
    </message>
    <message>
        <source>A Best to Beat!</source>
        <extracomment>Second line after the player&apos;s first game alone to the end.</extracomment>
        <translation>Um recorde a ser batido!</translation>
    </message>
    <message>
        <source>A New Best!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>As Good as Your Best!</source>
        <translation>Recorde igualado!</translation>
    </message>
    <message>
        <source>Best: %1 turns</source>
        <extracomment>The status bar in a game alone: the fewest turns the player has cleared the table in.</extracomment>
        <translation>Recorde: %1 jogadas</translation>
    </message>
    <message>
        <source>Cleared in %1 Turns</source>
        <extracomment>The table&apos;s message at the end of a game alone, first line: the turns it took.</extracomment>
        <translation>Mesa limpa em %1 jogadas</translation>
    </message>
    <message>
        <source>Your Best: %1 Turns</source>
        <extracomment>Second line: the best still stands; %1 is its turns.</extracomment>
        <translation>Seu recorde: %1 jogadas</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a first best to beat.</source>
        <extracomment>Said at the end of a player&apos;s first game alone: %1 is the name, %2 the turns.</extracomment>
        <translation>%1 limpou a mesa em %2 jogadas, um primeiro recorde a ser batido.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, a new best! The best was %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best that was beaten.</extracomment>
        <translation>%1 limpou a mesa em %2 jogadas, um novo recorde! O anterior era %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns, as few as the best.</source>
        <extracomment>%1 is the name, %2 the turns, the same as the best.</extracomment>
        <translation>%1 limpou a mesa em %2 jogadas, o mesmo que o recorde.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns. The best is %3.</source>
        <extracomment>%1 is the name, %2 the turns, %3 the turns of the best, which still stands.</extracomment>
        <translation>%1 limpou a mesa em %2 jogadas. O recorde é %3.</translation>
    </message>
    <message>
        <source>%1 cleared the table in %2 turns.</source>
        <extracomment>Said at the end of a game a computer played alone: %1 is its name, %2 the turns.</extracomment>
        <translation>%1 limpou a mesa em %2 jogadas.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Pairlore icon</source>
        <translation>Ícone do Pairlore</translation>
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
        <translation>Licença:</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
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
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Baralho</translation>
    </message>
    <message>
        <source>Delay Times</source>
        <translation>Esperas</translation>
    </message>
    <message>
        <source>On Exit</source>
        <translation>Ao sair</translation>
    </message>
    <message>
        <source>Pairlore - Options</source>
        <translation>Pairlore - Opções</translation>
    </message>
    <message>
        <source>Player One</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player Two</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Iniciante</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Mestre</translation>
    </message>
    <message>
        <source>Delay time in seconds</source>
        <translation>Esperas em segundos</translation>
    </message>
    <message>
        <source>When there is a match</source>
        <translation>Quando forma par</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Quando não forma par</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Entre as cartas do computador</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Entre partidas do computador</translation>
    </message>
    <message>
        <source>Remember Options on Exit</source>
        <translation>Lembrar as opções ao sair</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opções</translation>
    </message>
    <message>
        <source>Player one</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player two</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>%1 is a person</source>
        <extracomment>%1 is &quot;Player one&quot; or &quot;Player two&quot;.</extracomment>
        <translation>%1 é uma pessoa</translation>
    </message>
    <message>
        <source>%1 is the computer</source>
        <translation>%1 é o computador</translation>
    </message>
    <message>
        <source>%1 name</source>
        <translation>Nome do %1</translation>
    </message>
    <message>
        <source>%1 skill</source>
        <translation>Nível do %1</translation>
    </message>
    <message>
        <source>From 0, Novice, to 10, Expert</source>
        <translation>De 0, iniciante, a 10, mestre</translation>
    </message>
    <message>
        <source>match delay</source>
        <translation>espera com par</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>espera sem par</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>espera entre as cartas do computador</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>espera entre partidas do computador</translation>
    </message>
    <message>
        <source>%1 in seconds</source>
        <extracomment>%1 is a delay&apos;s name (&quot;Match delay&quot;).</extracomment>
        <translation>%1 em segundos</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>%1 is a delay&apos;s name (&quot;match delay&quot;).</extracomment>
        <translation>Aumentar a %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuir a %1</translation>
    </message>
    <message>
        <source>Chosen card back</source>
        <translation>Verso escolhido</translation>
    </message>
</context>
</TS>
