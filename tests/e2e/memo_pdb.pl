#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The independent side of the memo database tests: Debian's Palm::PDB and Palm::Memo
# (package libpalm-perl) write a user's MemoDB and read back what the editor wrote.
#   memo_pdb.pl make FILE ENTRY...   a MemoDB of three memos of the user's, the DATEBK3 memo
#                                    (private, category Personal, with ENTRY lines and a note
#                                    after an empty line) second
#   memo_pdb.pl big FILE ENTRY...    the same followed by 1,000 memos of 4 KB: a database
#                                    of about 4 MB, as a user who keeps many notes has
#   memo_pdb.pl dump FILE            every record on a line: ID, category, attributes, text
#   memo_pdb.pl icons FILE           the code lines as a birthday program of the handheld
#                                    reads them: in the first memo that begins with exactly
#                                    "DATEBK3" and LF, the 16 characters after every "="
#   memo_pdb.pl memo FILE            the text of that memo, exactly
use strict;
use warnings;
use Palm::PDB;
use Palm::Memo;

my ($command, $file, @entries) = @ARGV;

sub escaped {
    my ($text) = @_;
    $text =~ s/([^\x20-\x7e])/sprintf("\\x%02X", ord $1)/ge;
    return $text;
}

sub load {
    my $pdb = Palm::PDB->new;
    $pdb->Load($file) or die "cannot load $file\n";
    die "not a memo database\n" unless ref($pdb) eq 'Palm::Memo';
    return $pdb;
}

sub icon_memo {
    my ($pdb) = @_;
    for my $record (@{$pdb->{records}}) {
        next if $record->{attributes}{expunged} || $record->{attributes}{Delete};
        return $record->{data} if $record->{data} =~ /\ADATEBK3\n/;
    }
    die "no DATEBK3 memo\n";
}

if ($command eq 'make' || $command eq 'big') {
    my $pdb = Palm::Memo->new;
    $pdb->{appinfo}{categories}[1] = {name => 'Business', id => 1, renamed => 0};
    $pdb->{appinfo}{categories}[2] = {name => 'Personal', id => 2, renamed => 0};
    my @memos = (
        ["Einkaufen\nBrot, Milch, K\xE4se", 1, 0x00C00001, {}],
        ["DATEBK3\n" . join('', map { "$_\n" } @entries) . "\nMeine Notiz", 2, 0x00C00002,
         {private => 1}],
        ["Telefon\n0123 456789", 0, 0x00C00003, {}],
    );
    if ($command eq 'big') {
        push @memos, map { ["Notiz $_\n" . ('Text ' x 818), 1, 0x00C01000 + $_, {}] } 1 .. 1000;
    }
    for my $m (@memos) {
        my $record = $pdb->append_Record;
        $record->{data} = $m->[0];
        $record->{category} = $m->[1];
        $record->{id} = $m->[2];
        $record->{attributes} = $m->[3];
    }
    $pdb->{uniqueIDseed} = 0x00C00010;
    $pdb->Write($file);
} elsif ($command eq 'dump') {
    my $pdb = load;
    for my $record (@{$pdb->{records}}) {
        my $attributes = join(',', sort grep { $record->{attributes}{$_} } keys %{$record->{attributes}});
        printf "%06X %s %s %s\n", $record->{id}, $record->{category} // '-', $attributes,
            escaped($record->{data});
    }
    printf "name=%s type=%s creator=%s categories=%s\n", $pdb->{name}, $pdb->{type},
        $pdb->{creator}, join(',', map { $_->{name} } grep { $_->{name} ne '' }
                              @{$pdb->{appinfo}{categories}});
} elsif ($command eq 'icons') {
    my $text = icon_memo(load);
    while ($text =~ /=(.{0,16})/gs) {
        print "$1\n";
    }
} elsif ($command eq 'memo') {
    print icon_memo(load);
} else {
    die "usage: memo_pdb.pl make|big|dump|icons|memo FILE [ENTRY...]\n";
}
