// The colours of the client's palette that the role's screens write in.
{
  white: '#e1e1e1',
  green: '#00e112',
  orange: '#ff7d27',
  red: '#ff0600',
  yellow: '#fef166',
  cream: '#fffb8d',
  mint: '#8efebb',
  peach: '#ffd894',
}
