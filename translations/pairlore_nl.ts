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
        <translation>Als u „Pairlore” houdt en speelt, geef dan alstublieft vijf dollar aan iemand die het nodig heeft: </translation>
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
        <translation>De pijltjestoetsen gaan langs de ruggen, spatie of Enter kiest er een</translation>
    </message>
</context>
<context>
    <name>CardNames</name>
    <message>
        <source>Ace</source>
        <translation>Aas</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Vijf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zes</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Negen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Tien</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Boer</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Vrouw</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Heer</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>azen</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>tweeën</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>drieën</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>vijven</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>zessen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>zevens</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>negens</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>tienen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>boeren</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>vrouwen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>heren</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 is its rank (&quot;Queen&quot;), %2 its suit (&quot;Hearts&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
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
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title: %1 is the program&apos;s title.</extracomment>
        <translation>Hulp bij %1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Hulp sluiten</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>Het hulpbestand %1 is niet gevonden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Het hulpbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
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
        <source>Pairs</source>
        <translation>Paren</translation>
    </message>
    <message>
        <source>Opponent&apos;s pairs</source>
        <translation>Paren van tegenstander</translation>
    </message>
    <message>
        <source>Best game</source>
        <translation>Beste spel</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Langste reeks paren</translation>
    </message>
    <message>
        <source>Streak</source>
        <translation>Winstreeks</translation>
    </message>
    <message>
        <source>Opponent&apos;s streak</source>
        <translation>Winstreeks van tegenstander</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Laatst gespeeld</translation>
    </message>
    <message>
        <source>%1 (both)</source>
        <extracomment>A count both players reached (&quot;13 (both)&quot;).</extracomment>
        <translation>%1 (beiden)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A count and the player who reached it (&quot;18 (Ann)&quot;).</extracomment>
        <translation>%1 (%2)</translation>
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
        <translation>Nieuw gedeeld. %1 is aan de beurt</translation>
    </message>
    <message>
        <source>%1 turns the %2</source>
        <translation>%1 draait om: %2</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A player&apos;s score in the status bar: the player&apos;s name, then the score.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2</source>
        <extracomment>%1 is a rank in the plural (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;).</extracomment>
        <translation>Paar %1 weggenomen. %2</translation>
    </message>
    <message>
        <source>Pair of %1 taken. %2. %3 plays again</source>
        <extracomment>%1 is a rank in the plural (&quot;Kings&quot;), %2 the score (&quot;Anna : 4&quot;), %3 a name.</extracomment>
        <translation>Paar %1 weggenomen. %2. %3 is nog een keer aan de beurt</translation>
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
        <translation>Bij een paar</translation>
    </message>
    <message>
        <source>When there is no match</source>
        <translation>Bij geen paar</translation>
    </message>
    <message>
        <source>Between computer selections</source>
        <translation>Tussen de kaarten van de computer</translation>
    </message>
    <message>
        <source>Between computer matches</source>
        <translation>Tussen computerpotjes</translation>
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
        <translation>wachttijd bij een paar</translation>
    </message>
    <message>
        <source>no-match delay</source>
        <translation>wachttijd zonder paar</translation>
    </message>
    <message>
        <source>delay between computer selections</source>
        <translation>wachttijd tussen de kaarten van de computer</translation>
    </message>
    <message>
        <source>delay between computer matches</source>
        <translation>wachttijd tussen computerpotjes</translation>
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
